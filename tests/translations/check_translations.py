#!/usr/bin/env python3
"""Every translation is finished and says what its source says: each
placeholder (%1, %L2, %n, %Ln) as often as in the English, every plural form
written (Russian has three), and a line end kept where the console needs it."""
import re
import sys
import xml.etree.ElementTree as ET

PLURAL_FORMS = {'de': 2, 'fr': 2, 'es': 2, 'ru': 3}
PLACEHOLDER = re.compile(r'%L?(?:\d+|n)')


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ''))


def faults_of(path, lang):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type')
            if kind in ('vanished', 'obsolete'):
                continue
            where = f'{path}: {name}: {source!r}'
            if kind == 'unfinished':
                faults.append(f'{where}: unfinished')
                continue
            if message.get('numerus') == 'yes':
                forms = [form.text or '' for form in translation.iter('numerusform')]
                if len(forms) != PLURAL_FORMS[lang]:
                    faults.append(f'{where}: {len(forms)} plural forms, {lang} has {PLURAL_FORMS[lang]}')
                texts = forms
            else:
                texts = [translation.text or '']
            for text in texts:
                if not text.strip():
                    faults.append(f'{where}: empty')
                elif placeholders(text) != placeholders(source):
                    faults.append(f'{where}: placeholders {placeholders(text)} in {text!r}')
                elif source.endswith('\n') != text.endswith('\n'):
                    faults.append(f'{where}: the line end differs in {text!r}')
    return faults


def main():
    folder = sys.argv[1]
    faults = []
    for lang in PLURAL_FORMS:
        faults += faults_of(f'{folder}/zelvo_{lang}.ts', lang)
    for fault in faults:
        print('FAIL:', fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
