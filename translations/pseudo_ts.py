#!/usr/bin/env python3
"""Makes the pseudo-language from a .ts file: every text "[" + itself + 40 % more + "]".

Placeholders (%1, %n, %L1 ...) stay as they are, so the program fills them in
as it would in any language; a text the program shows unbracketed was never
translated, and a bracket cut off shows a text that does not fit.
"""
import math
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    if not text:
        return text
    lines = text.split("\n")
    return "\n".join("[" + line + "~" * math.ceil(len(line) * 0.4) + "]" if line else line
                     for line in lines)


def main(source_path, target_path):
    tree = ET.parse(source_path)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(target_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
