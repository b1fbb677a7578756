"""What the guide says in the tutorial's dialogue box, in English and Simplified Chinese.
"Guide_Txt_3" takes the cinema's name as {0}."""

TUTORIAL_TERMS = {
    "Guide_Txt_1": ("Welcome, new manager! This cinema is all yours now.", "欢迎你，新经理！这家影院从现在起归你了。"),
    "Guide_Txt_2": ("Our very first guests are on their way. Look, here comes the bus!",
                    "第一批客人已经在路上了。看，巴士来了！"),
    "Guide_Txt_3": ("{0}! What a name. The whole town will be talking about it.", "{0}！好名字，全城都会谈论它。"),
    "Guide_Txt_4": ("Hungry guests queue at the food counter. Tap the queue to serve them faster!",
                    "饥饿的客人在小吃柜台排队。点击队列，让他们更快得到服务！"),
    "Guide_Txt_5": ("A happy guest left a star behind. Tap it to collect it!", "开心的客人留下了一颗星星。点击收集它！"),
    "Guide_Txt_6": ("Every great cinema needs a name. What shall we call ours?", "每家好影院都需要一个名字。我们叫它什么好呢？"),
    "Guide_Txt_7": ("Now let's grow. Tap the district to build it.", "现在来扩建吧。点击这个区域来建造它。"),
    "Guide_Txt_8": ("Built in no time! A cinema needs movies, and your first box is free.",
                    "转眼就建好了！影院需要电影，你的第一个盒子免费。"),
    "Guide_Txt_9": ("Let's put your new movie on screen. Open the screening rooms.", "让新电影上映吧。打开放映厅。"),
    "Guide_Txt_10": ("Find your movie in the list, tap it to schedule it, then tap Apply.",
                     "在列表中找到你的电影，点击排片，然后点击应用。"),
    "Guide_Txt_11": ("The doors are open! Keep building and the crowds will follow.", "影院开门了！继续建设，客人会越来越多。"),
    "Guide_Txt_12": ("I'll be around if you need me. Good luck, manager!", "需要我的时候我就在附近。祝你好运，经理！"),
    "Guide_Room_1": ("Good news: the cinema is ready for a second screening room!", "好消息：影院可以建第二个放映厅了！"),
    "Guide_Room_2": ("Tap it to start the construction.", "点击它开始建造。"),
    "Guide_Room_3": ("Two rooms mean twice the showings. Keep it up!", "两个放映厅，两倍的场次。继续加油！"),
    "Guide_Season_1": ("The season has begun! Every star you collect now counts toward it.",
                       "赛季开始了！你收集的每颗星星都会计入赛季。"),
    "Guide_Season_2": ("Collect this star, then see what the season has in store for you.",
                       "收集这颗星星，然后看看赛季为你准备了什么。"),
    # The build page's finish button while the tutorial makes it free: the price it would show is
    # hidden then, and the button says what a tap does.
    "BuildUI_Txt_FinishFree": ("Finish free", "免费完成"),
}


def register(terms):
    for term, (english, chinese) in TUTORIAL_TERMS.items():
        terms.add(term, english, chinese)
