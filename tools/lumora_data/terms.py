"""The term table: every localisation term the data names, with its texts by language."""

from .enums import LANGUAGES

# Messages the game shows on its own, named by the code rather than by a table.
GAME_MESSAGES = {
    "Common_Tips_SaveRestored": (
        "Your saved game could not be read. The last good copy has been loaded; the damaged file was kept aside.",
        "存档无法读取，已载入上一份完好的存档；损坏的文件已另行保留。"),
    "Common_Tips_SaveReset": (
        "Your saved game could not be read and no good copy was left, so a new game has started. "
        "The damaged file was kept aside.",
        "存档无法读取，且没有完好的备份，已开始新的游戏；损坏的文件已另行保留。"),
    "Common_Tips_SaveImpossible": (
        "Your progress cannot be saved: the folder {0} cannot be written. What you do in this session will "
        "be lost when the game ends.",
        "无法保存进度：文件夹 {0} 无法写入。本次游戏的进度将在退出后丢失。"),
    # The mock ads shown where there is no ad network, and the app's own dialogs.
    "AdsDummy_Banner": ("Test banner", "测试横幅广告"),
    "AdsDummy_Interstitial": ("Test full-screen ad", "测试插屏广告"),
    "AdsDummy_Video_Playing": ("Test video playing…", "测试视频播放中……"),
    "AdsDummy_Button_Reward": ("Get reward", "领取奖励"),
    "AdsDummy_Button_Close": ("Close", "关闭"),
    "AdsDummy_Native": ("Test native ad", "测试原生广告"),
    "Privacy_Title": ("Privacy", "隐私保护"),
    "Privacy_Desc": (
        'Before you play, please read our <link="terms"><color=#3A7BD5>Terms of Use</color></link> and our '
        '<link="privacy"><color=#3A7BD5>Privacy Policy</color></link>. Tap Agree to accept them.',
        '开始游戏前，请阅读我们的<link="terms"><color=#3A7BD5>用户协议</color></link>和<link="privacy"><color=#3A7BD5>隐私政策</color></link>。'
        '点击“同意”即表示接受。'),
    "Privacy_Button_Agree": ("Agree", "同意"),
    "Rate_Title": ("Enjoying the game?", "喜欢这款游戏吗？"),
    "Rate_Desc": ("Rate us in the store and tell us what you think!", "去商店给我们评分，说说你的想法吧！"),
    "Rate_Button_Market": ("Rate now", "去评分"),
    "CADPA_Title": ("Age rating notice", "适龄提示"),
}


class Terms:
    def __init__(self):
        self._texts = {}
        for term, (english, chinese) in GAME_MESSAGES.items():
            self.add(term, english, chinese)

    def add(self, term, english, chinese, **others):
        """Registers a term; adding the same term twice must give the same texts."""
        texts = {"English": english, "Chinese_Simplified": chinese}
        for language, text in others.items():
            if language not in LANGUAGES:
                raise ValueError(f"unknown language {language} for term {term}")
            texts[language] = text
        known = self._texts.get(term)
        if known is not None and known != texts:
            raise ValueError(f"term {term} registered twice with different texts")
        self._texts[term] = texts
        return term

    def __contains__(self, term):
        return term in self._texts

    def rows(self):
        return [(term, self._texts[term]) for term in sorted(self._texts)]
