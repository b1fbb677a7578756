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
