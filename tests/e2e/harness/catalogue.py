"""The program's texts as its German catalogue has them, for the scripts that check what the
window shows or says in German or in English; translator() gives any other catalogue's."""

import pathlib
import xml.etree.ElementTree as ElementTree

CATALOGUE = pathlib.Path(__file__).resolve().parents[3] / "translations" / "velmora_de.ts"
# The catalogue's contexts: the texts of the stored layout, and those the window's code writes.
LAYOUT = "TForm1"
CODE = "velmora::TForm1"


def read_catalogue(path):
    """The catalogue's translations by (context, source text). The program shows an entry left
    empty in its source text."""
    translations = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translations[(name, source)] = message.findtext("translation") or source
    return translations


GERMAN_CATALOGUE = read_catalogue(CATALOGUE)


def german(context, source):
    return GERMAN_CATALOGUE[(context, source)]


def english(context, source):
    """The source text, which must be one of the context's in the catalogue."""
    if (context, source) not in GERMAN_CATALOGUE:
        raise KeyError(f"{source!r} is not a text of {context} in {CATALOGUE}")
    return source


def translator(language):
    """A function (context, source) -> text of the catalogue of `language` ("fr"), or English
    for an empty one."""
    if not language:
        return english
    translations = read_catalogue(CATALOGUE.with_name(f"velmora_{language}.ts"))
    return lambda context, source: translations[(context, source)]
