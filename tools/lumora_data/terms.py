"""The term table: every localisation term the data names, with its texts by language."""

from .enums import LANGUAGES


class Terms:
    def __init__(self):
        self._texts = {}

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
