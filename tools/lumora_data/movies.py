"""Movies, movie qualities and gacha boxes. Every title is invented for this game."""

from .enums import GACHA_BOX_TYPES, MOVIE_QUALITIES

FIRST_MOVIE_ID = 3001

# (quality, English title, Chinese title, English line, Chinese line)
MOVIES = [
    ("C", "The Lighthouse Keeper's Cat", "灯塔看守的猫", "A stubborn cat keeps a lonely lighthouse running.", "一只倔强的猫守护着孤独的灯塔。"),
    ("C", "Noodles at Midnight", "午夜面馆", "Strangers share stories over the last bowl of the night.", "陌生人在深夜最后一碗面前分享故事。"),
    ("C", "Paper Kites", "纸风筝", "Two brothers build a kite to reach their father's island.", "兄弟俩做了一只风筝，想飞到父亲的小岛。"),
    ("C", "The Last Tram to Fennick", "开往芬尼克的末班电车", "A night tram carries passengers who never bought tickets.", "一辆夜班电车载着从不买票的乘客。"),
    ("C", "Grandma Rides Again", "奶奶再出发", "A retired courier takes one last delivery across the hills.", "退休的快递员最后一次翻山送货。"),
    ("C", "Rainy Day Detectives", "雨天侦探社", "Three schoolkids solve mysteries only when it rains.", "三个小学生只在下雨天破案。"),
    ("C", "Pocket Full of Buttons", "一口袋纽扣", "A tailor's apprentice sews a coat that remembers its owners.", "裁缝学徒缝出一件记得主人的外套。"),
    ("C", "Summer at Cobble Bay", "鹅卵石湾之夏", "A seaside town's summer festival is in danger.", "海边小镇的夏日庆典岌岌可危。"),
    ("C", "The Marmalade Plan", "橘子酱计划", "A jam competition turns into a friendly war between neighbours.", "一场果酱比赛变成了邻里之间的友好较量。"),
    ("C", "Socks and Secrets", "袜子与秘密", "Lost socks lead a laundromat owner to a hidden treasure.", "丢失的袜子把洗衣店老板引向宝藏。"),
    ("C", "Ferris Wheel Blues", "摩天轮忧郁", "A fairground operator falls for the girl in cabin nine.", "游乐场操作员爱上了九号座舱的女孩。"),
    ("C", "Tin Can Neighbour", "铁皮邻居", "A clumsy home robot tries to make friends on its street.", "笨手笨脚的家用机器人想和街坊交朋友。"),
    ("C", "Pancake Thursday", "松饼星期四", "A diner serves one miracle pancake every Thursday.", "一家小餐馆每周四供应一块奇迹松饼。"),
    ("C", "The Quiet Orchard", "静谧果园", "An old farmer teaches his grandson to listen to the trees.", "老农教孙子倾听果树的声音。"),
    ("B", "Harbour of Lanterns", "灯笼港", "A fishing village lights a thousand lanterns to guide a lost ship.", "渔村点亮千盏灯笼，为迷航的船指路。"),
    ("B", "Velvet Alibi", "天鹅绒不在场证明", "A jewel thief has the perfect alibi: she was on stage.", "珠宝大盗有完美的不在场证明：她正在台上演出。"),
    ("B", "Glass Mountain Run", "玻璃山奔跑", "Racers cross a mountain of ice for a forgotten prize.", "赛车手穿越冰山，争夺被遗忘的奖杯。"),
    ("B", "The Clockmaker's Daughter", "钟表匠的女儿", "She can stop time for one minute a day.", "她每天能让时间停止一分钟。"),
    ("B", "Snowbound Night Train", "雪夜列车", "Snow traps a night train and every passenger hides something.", "大雪困住夜车，每位乘客都藏着秘密。"),
    ("B", "Copper Sky", "铜色天空", "Airship pilots race through a storm of copper clouds.", "飞艇驾驶员穿越铜色云暴竞速。"),
    ("B", "Whispers over Saltmarsh", "盐沼低语", "A radio host hears voices from the marsh at night.", "电台主持人在夜里听见盐沼传来的声音。"),
    ("B", "Midnight Carousel", "午夜旋转木马", "A carousel that turns only at midnight grants one wish.", "只在午夜旋转的木马能实现一个愿望。"),
    ("B", "The Ninth Lantern", "第九盏灯", "A lamplighter searches for the lantern that never goes out.", "点灯人寻找永不熄灭的那盏灯。"),
    ("B", "Riverside Runaways", "河畔出逃", "Two friends sail a raft downstream to a city of music.", "两个朋友乘木筏顺流而下，前往音乐之城。"),
    ("B", "Starlight Diner", "星光餐馆", "A roadside diner at the edge of the galaxy.", "银河边缘的一家路边餐馆。"),
    ("B", "A Map of Small Wonders", "小奇迹地图", "A girl maps the tiny miracles of her hometown.", "女孩为家乡的小小奇迹绘制地图。"),
    ("A", "Emberfall", "余烬陨落", "A fire spirit must save the forest it once burned.", "火之精灵必须拯救它曾焚烧的森林。"),
    ("A", "The Silent Orbit", "寂静轨道", "An astronaut alone on a station receives a message from home.", "独守空间站的宇航员收到来自家乡的讯息。"),
    ("A", "Kingdom of Tides", "潮汐王国", "A young queen bargains with the sea to save her island.", "年轻的女王与大海交易以拯救她的岛屿。"),
    ("A", "Crimson Cartographer", "绯红制图师", "A mapmaker draws roads that appear overnight.", "制图师画下的道路一夜之间成真。"),
    ("A", "Echoes of Vantor", "万托回声", "Explorers descend into a canyon that repeats their past.", "探险者深入一座重现过去的峡谷。"),
    ("A", "The Iron Orchard", "钢铁果园", "In a city of machines, one tree begins to bloom.", "在机器之城里，一棵树开始开花。"),
    ("A", "Skyward Heist", "天际劫案", "A crew plans to rob a bank that floats above the clouds.", "一伙人计划抢劫漂浮在云端的银行。"),
    ("A", "Beneath the Violet Moon", "紫月之下", "A werewolf violinist hides his secret from the orchestra.", "狼人小提琴手向乐团隐瞒自己的秘密。"),
    ("A", "The Thousand-Step Stair", "千阶之梯", "A monk climbs a stair that grows one step each day.", "僧人攀登每天多出一级的阶梯。"),
    ("A", "Ghostlight Avenue", "幽光大道", "A theatre's ghost light reveals the actors of a century ago.", "剧院的守夜灯照出百年前的演员。"),
    ("S", "Aurora Protocol", "极光协议", "Hackers race to stop a satellite from switching off the sky.", "黑客们争分夺秒，阻止卫星关闭天空。"),
    ("S", "The Dragon of Lumen Peak", "流明峰之龙", "A shepherd befriends the last dragon of the mountains.", "牧羊人与山中最后一条龙结为朋友。"),
    ("S", "Eternal Marquee", "永恒霓虹", "A cinema whose sign has burned for a hundred years.", "一座霓虹招牌亮了一百年的影院。"),
    ("S", "Starfall Symphony", "星落交响曲", "A composer writes music that makes stars fall.", "作曲家写下能让星星坠落的乐章。"),
    ("S", "Legend of the Glass Crown", "琉璃王冠传说", "Rivals unite to recover a crown that shatters lies.", "宿敌联手夺回能击碎谎言的王冠。"),
    ("S", "Tides of Andrelle", "安德雷尔之潮", "An empire at sea faces the storm of the century.", "海上帝国迎来百年一遇的风暴。"),
    ("S", "The Midnight Premiere", "午夜首映", "A film premiere where the audience becomes the cast.", "一场观众变成演员的电影首映。"),
    ("S", "Heart of the Comet", "彗星之心", "Miners on a comet find a heartbeat in the ice.", "彗星上的矿工在冰层里听到了心跳。"),
]

# Quality -> (initial factor, factor per level, weight, elite change price, English, Chinese)
QUALITIES = {
    "C": (1.0, 0.1, 60, 20, "Grade C", "C级"),
    "B": (1.3, 0.15, 28, 40, "Grade B", "B级"),
    "A": (1.7, 0.2, 10, 80, "Grade A", "A级"),
    "S": (2.2, 0.3, 2, 150, "Grade S", "S级"),
}

# Box kind -> weights of C, B, A, S
GACHA_WEIGHTS = {"Normal": (75, 20, 4, 1), "Rare": (30, 45, 20, 5), "SuperRare": (0, 30, 50, 20)}

# Pieces needed to reach each movie level (entry 0 is level 0).
LEVEL_UP_PIECES = [0, 1, 2, 4, 7, 12, 20, 32, 50, 80]


def movie_ids_of(quality):
    return [FIRST_MOVIE_ID + n for n, movie in enumerate(MOVIES) if movie[0] == quality]


def movie_rows(terms):
    rows = []
    for number, (quality, title, title_zh, line, line_zh) in enumerate(MOVIES):
        movie_id = FIRST_MOVIE_ID + number
        rows.append({
            "id": movie_id,
            "quality_id": MOVIE_QUALITIES[quality],
            "elite_room_index": number % 8 + 1,
            "idt_name": terms.add(f"Movie_Name_{movie_id}", title, title_zh),
            "idt_desc": terms.add(f"Movie_Desc_{movie_id}", line, line_zh),
            "preview_icon_name": f"Poster_{movie_id}",
        })
    return rows


def quality_rows(terms):
    rows = []
    for quality, (init, step, weight, change, english, chinese) in QUALITIES.items():
        rows.append({
            "id": MOVIE_QUALITIES[quality],
            "init_buff": init,
            "level_buff": step,
            "idt_name": terms.add(f"Movie_Quality_{quality}", english, chinese),
            "weight": weight,
            "change_elite_diamond_count": change,
            "bg_icon": f"Quality_Bg_{quality}",
            "letter_icon": f"Quality_Letter_{quality}",
            "addition_bg_icon": f"Quality_AdditionBg_{quality}",
            "arrow_icon": f"Quality_Arrow_{quality}",
        })
    return rows


def gacha_rows():
    rows = []
    for number, (box, (c, b, a, s)) in enumerate(GACHA_WEIGHTS.items(), start=1):
        rows.append({"id": number, "gacha_box_type": GACHA_BOX_TYPES[box], "weight_c": c, "weight_b": b,
                     "weight_a": a, "weight_s": s})
    return rows
