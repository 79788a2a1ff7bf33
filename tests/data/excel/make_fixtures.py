#!/usr/bin/python3
"""Writes the spreadsheet fixtures of the reader's tests into this folder.

Run once after a change and commit the files it writes; the build does not run it.
Needs Debian's python3-openpyxl and python3-xlwt (real spreadsheet writers).
What those libraries cannot write (shared strings with rich text, cached
formula values, a workbook whose first sheet is not sheet1.xml, an encrypted
package) is written here part by part, in the form a spreadsheet program saves.
"""

import datetime
import io
import os
import struct
import zipfile

import openpyxl
import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


# --- .xlsx through openpyxl -------------------------------------------------

def write_values_xlsx():
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "사용자"
    rows = [
        ("번호", "이름"),
        (12, "홍길동"),
        (12.0, "김철수"),
        (20240001234, "Long ID"),
        ("00123", " 앞 공백"),
        (3.14159, 0.1 + 0.2),
        (1e20, -5),
        (1e-12, 123456789012345678),
        (True, False),
        (datetime.date(2024, 3, 15), datetime.datetime(2024, 3, 15, 8, 30, 5)),
    ]
    for row in rows:
        ws.append(row)
    formatted = [
        # row, column, value, number format
        (11, 1, datetime.date(2024, 3, 5), "mm-dd-yy"),  # built-in 14
        (11, 2, datetime.time(20, 30), "h:mm AM/PM"),  # built-in 18
        (12, 1, datetime.date(2024, 3, 5), 'yyyy"년" m"월" d"일"'),
        (12, 2, datetime.date(2024, 3, 5), "d-mmm-yy"),  # built-in 15
        (13, 1, datetime.datetime(2024, 3, 5, 7, 8, 9), "[$-409]dddd, mmmm d, yyyy"),
        (13, 2, datetime.time(13, 5, 9), "hh:mm:ss"),
        (14, 1, 1.5, "0.00"),
        (14, 2, 1234, "#,##0"),
        (15, 1, datetime.timedelta(hours=30, minutes=15), "[h]:mm:ss"),
        (15, 2, 0.5, "0%"),
        (16, 1, datetime.datetime(2024, 12, 31, 23, 59, 59, 600000), "yyyy-mm-dd hh:mm:ss"),
        (16, 2, datetime.datetime(2024, 1, 2, 3, 4, 5, 250000), "mm:ss.0"),
    ]
    for r, c, value, fmt in formatted:
        cell = ws.cell(row=r, column=c, value=value)
        cell.number_format = fmt
    ws.cell(row=17, column=2, value="빈 번호")  # A17 left empty
    ws.cell(row=18, column=1, value="=A2*2")  # no cached value: openpyxl does not calculate
    ws.cell(row=18, column=2, value="수식")
    ws.cell(row=19, column=1, value="  ")
    ws.cell(row=19, column=2, value="12abc")
    other = wb.create_sheet("Other")
    other["A1"] = "second sheet"
    other["B2"] = "not read"
    wb.save(path("values.xlsx"))


def write_merged_xlsx():
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.append(("번호", "이름"))
    ws["A2"] = 7
    ws["B2"] = "병합된 이름"
    ws.merge_cells("B2:C3")
    ws["A3"] = 8
    ws.merge_cells("A4:A5")
    ws["A4"] = 9
    ws["B4"] = "아래"
    wb.save(path("merged.xlsx"))


def write_huge_rows_xlsx():
    # A million rows as the sheet shows them, in a few hundred bytes.
    wb = openpyxl.Workbook()
    ws = wb.active
    ws["A1"] = "번호"
    ws["B2"] = "첫 사용자"
    ws.cell(row=1_000_000, column=2, value="마지막")
    wb.save(path("million_rows.xlsx"))


def write_date1904_xlsx():
    wb = openpyxl.Workbook()
    wb.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
    ws = wb.active
    ws["A1"] = datetime.date(2024, 3, 15)
    ws["A1"].number_format = "yyyy-mm-dd"
    wb.save(path("date1904.xlsx"))


# --- .xlsx part by part, as a spreadsheet program saves it -------------------

CT = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
</Types>"""

ROOT_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""

# The first sheet in the workbook's order lives in sheet2.xml, reached by an absolute target.
WORKBOOK = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets>
<sheet name="명단" sheetId="2" r:id="rId7"/>
<sheet name="Sheet1" sheetId="1" r:id="rId1"/>
</sheets>
</workbook>"""

WORKBOOK_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
</Relationships>"""

# Prefixed elements, rich text runs, a phonetic run that is not part of the
# value, an escaped carriage return and a text that is only blanks.
SHARED_STRINGS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:sst xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="6" uniqueCount="6">
<x:si><x:t>번호</x:t></x:si>
<x:si><x:t>이름</x:t></x:si>
<x:si><x:r><x:rPr><x:b/><x:sz val="11"/></x:rPr><x:t>김</x:t></x:r><x:r><x:t xml:space="preserve">영 희</x:t></x:r></x:si>
<x:si><x:t>田中</x:t><x:rPh sb="0" eb="2"><x:t>タナカ</x:t></x:rPh><x:phoneticPr fontId="1"/></x:si>
<x:si><x:t>line_x000D_break &amp; _x005F_x0041_</x:t></x:si>
<x:si><x:t xml:space="preserve">   </x:t></x:si>
</x:sst>"""

STYLES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy/mm/dd;@"/></numFmts>
<cellXfs count="4">
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="31" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
</cellXfs>
</styleSheet>"""

SHEET_FIRST = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<dimension ref="A1:D9"/>
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>
<row r="2"><c r="A2"><v>101</v></c><c r="B2" t="s"><v>2</v></c><c r="C2"><f>A2*2</f><v>202</v></c><c r="D2" t="str"><f>B2&amp;"!"</f><v>김영 희!</v></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>00102</t></is></c><c r="B3" t="s"><v>3</v></c><c r="C3" t="b"><f>A2&gt;100</f><v>1</v></c><c r="D3" t="e"><f>1/0</f><v>#DIV/0!</v></c></row>
<row r="4"><c r="A4" s="1"><v>45366</v></c><c r="B4" t="s"><v>4</v></c><c r="C4" s="2"><v>45366.75</v></c><c r="D4" s="3"><v>45366</v></c></row>
<row r="5"><c r="A5" t="inlineStr"><is><r><t>박</t></r><r><rPr><i/></rPr><t>민수</t></r></is></c><c r="B5" t="s"><v>5</v></c></row>
<row><c><v>6</v></c><c t="inlineStr"><is><t>r 없는 행</t></is></c></row>
<row r="9" spans="1:2"><c r="A9" s="0" t="n"><v>1.0E-3</v></c><c r="B9" t="n"><v>2.5E+3</v></c><c r="C9"><f>SUM(A1:A2)</f></c></row>
</sheetData>
</worksheet>"""

SHEET_SECOND = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>not the first sheet</t></is></c></row></sheetData>
</worksheet>"""


def write_parts(name, parts, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(path(name), "w", compression) as z:
        for part, text in parts:
            z.writestr(part, text.encode("utf-8") if isinstance(text, str) else text)


def handmade_parts(sheet_first=SHEET_FIRST):
    return [
        ("[Content_Types].xml", CT),
        ("_rels/.rels", ROOT_RELS),
        ("xl/workbook.xml", WORKBOOK),
        ("xl/_rels/workbook.xml.rels", WORKBOOK_RELS),
        ("xl/styles.xml", STYLES),
        ("xl/sharedStrings.xml", SHARED_STRINGS),
        ("xl/worksheets/sheet1.xml", SHEET_SECOND),
        ("xl/worksheets/sheet2.xml", sheet_first),
    ]


def write_saved_xlsx():
    write_parts("saved.xlsx", handmade_parts())


def write_zip_bomb():
    # 80 MiB of blanks inside the sheet: about 80 KiB on disk.
    padding = b" " * (80 * 1024 * 1024)
    sheet = SHEET_SECOND.encode("utf-8").replace(b"<sheetData>", padding + b"<sheetData>")
    parts = [(p, t) for p, t in handmade_parts() if p != "xl/worksheets/sheet2.xml"]
    parts.append(("xl/worksheets/sheet2.xml", sheet))
    with zipfile.ZipFile(path("zip_bomb.xlsx"), "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for part, text in parts:
            z.writestr(part, text.encode("utf-8") if isinstance(text, str) else text)


def write_lying_size():
    # The sheet's entry claims 50 bytes but inflates to more.
    buffer = io.BytesIO()
    sheet = SHEET_FIRST.encode("utf-8")
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for part, text in handmade_parts():
            z.writestr(part, text.encode("utf-8") if isinstance(text, str) else text)
    data = bytearray(buffer.getvalue())
    real = struct.pack("<I", len(sheet))
    name = b"xl/worksheets/sheet2.xml"
    for signature, size_offset in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
        at = 0
        while True:
            at = data.find(signature, at)
            if at < 0:
                break
            name_offset = 30 if signature == b"PK\x03\x04" else 46
            name_length = struct.unpack_from("<H", data, at + (26 if signature == b"PK\x03\x04" else 28))[0]
            if bytes(data[at + name_offset:at + name_offset + name_length]) == name:
                assert data[at + size_offset:at + size_offset + 4] == real
                struct.pack_into("<I", data, at + size_offset, 50)
            at += 4
    with open(path("lying_size.xlsx"), "wb") as f:
        f.write(data)


def write_broken_zips():
    with open(path("saved.xlsx"), "rb") as f:
        good = f.read()
    with open(path("truncated.xlsx"), "wb") as f:
        f.write(good[: len(good) // 2])
    # Flip bytes inside the first sheet's compressed data; the directory stays intact.
    info = zipfile.ZipFile(path("saved.xlsx")).getinfo("xl/worksheets/sheet2.xml")
    start = info.header_offset + 30 + len(info.filename.encode()) + len(info.extra)
    damaged = bytearray(good)
    for i in range(start + 10, start + 40):
        damaged[i] ^= 0x5A
    with open(path("corrupt.xlsx"), "wb") as f:
        f.write(damaged)
    write_parts("not_a_workbook.xlsx", [("readme.txt", "a zip, not a workbook\n")])
    # A workbook whose sheet list points nowhere.
    parts = [(p, t) for p, t in handmade_parts() if not p.startswith("xl/worksheets/")]
    write_parts("missing_sheet.xlsx", parts)
    with open(path("text.xlsx"), "wb") as f:
        f.write("번호,이름\n1,홍길동\n".encode("utf-8"))
    open(path("empty.xlsx"), "wb").close()


# --- an encrypted package: an OLE compound file as a spreadsheet writes one --

def cfb(streams):
    """The smallest compound file holding the given streams (each at least 4096
    bytes, so none lives in the mini stream): 512-byte sectors, one FAT sector."""
    sector = 512
    body = []
    chains = []
    next_sector = 0
    for _, data in streams:
        count = (len(data) + sector - 1) // sector
        chains.append((next_sector, count))
        body.append(data + b"\0" * (count * sector - len(data)))
        next_sector += count
    directory_sector = next_sector
    fat_sector = directory_sector + 1
    fat = []
    for start, count in chains:
        fat += [start + i + 1 for i in range(count - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFE, 0xFFFFFFFD]  # directory, the FAT itself
    fat += [0xFFFFFFFF] * (sector // 4 - len(fat))

    def entry(name, kind, start, size, child=0xFFFFFFFF, left=0xFFFFFFFF, right=0xFFFFFFFF):
        encoded = (name + "\0").encode("utf-16-le")
        e = encoded + b"\0" * (64 - len(encoded))
        e += struct.pack("<HBBIII", len(encoded), kind, 1, left, right, child)
        e += b"\0" * 16 + b"\0" * 4 + b"\0" * 16  # class id, state bits, times
        e += struct.pack("<IQ", start, size)
        return e

    # Root, then the streams as a chain of right siblings (names compare by length first).
    entries = [entry("Root Entry", 5, 0xFFFFFFFE, 0, child=1)]
    for i, (name, data) in enumerate(streams):
        right = i + 2 if i + 1 < len(streams) else 0xFFFFFFFF
        entries.append(entry(name, 2, chains[i][0], len(data), right=right))
    directory = b"".join(entries)
    directory += b"\0" * (sector - len(directory))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, directory_sector, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    difat = [fat_sector] + [0xFFFFFFFF] * 108
    header += struct.pack("<109I", *difat)
    assert len(header) == 512
    return header + b"".join(body) + directory + struct.pack(f"<{sector // 4}I", *fat)


def write_encrypted_xlsx():
    descriptor = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
        '<encryption xmlns="http://schemas.microsoft.com/office/2006/encryption" '
        'xmlns:p="http://schemas.microsoft.com/office/2006/keyEncryptor/password">'
        '<keyData saltSize="16" blockSize="16" keyBits="256" hashSize="64" cipherAlgorithm="AES" '
        'cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512" saltValue="AAAAAAAAAAAAAAAAAAAAAA=="/>'
        '<dataIntegrity encryptedHmacKey="AAAAAAAAAAAAAAAAAAAAAA==" encryptedHmacValue="AAAAAAAAAAAAAAAAAAAAAA=="/>'
        '<keyEncryptors><keyEncryptor uri="http://schemas.microsoft.com/office/2006/keyEncryptor/password">'
        '<p:encryptedKey spinCount="100000" saltSize="16" blockSize="16" keyBits="256" hashSize="64" '
        'cipherAlgorithm="AES" cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512" '
        'saltValue="AAAAAAAAAAAAAAAAAAAAAA==" encryptedVerifierHashInput="AAAAAAAAAAAAAAAAAAAAAA==" '
        'encryptedVerifierHashValue="AAAAAAAAAAAAAAAAAAAAAA==" encryptedKeyValue="AAAAAAAAAAAAAAAAAAAAAA=="/>'
        '</keyEncryptor></keyEncryptors></encryption>'
    ).encode("utf-8")
    info = struct.pack("<HHI", 4, 4, 0x40) + descriptor
    info += b" " * (4096 - len(info))
    package = struct.pack("<Q", 8192) + bytes((i * 37 + 11) & 0xFF for i in range(8192))
    with open(path("encrypted.xlsx"), "wb") as f:
        f.write(cfb([("EncryptionInfo", info), ("EncryptedPackage", package)]))


# --- .xls through xlwt -------------------------------------------------------

def write_values_xls():
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("사용자")
    date_style = xlwt.easyxf(num_format_str="yyyy-mm-dd")
    rows = [
        ("번호", "이름"),
        (12, "홍길동"),
        (12.0, "김철수"),
        (20240001234, "Long ID"),
        ("00123", " 앞 공백"),
        (3.14159, 0.1 + 0.2),
        (1e20, -5),
        (True, False),
    ]
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            ws.write(r, c, value)
    ws.write(8, 0, datetime.date(2024, 3, 15), date_style)
    ws.write(8, 1, xlwt.Formula("A2*2"))
    ws.write_merge(9, 10, 1, 2, "병합")
    ws.write(9, 0, 7)
    ws.write(11, 1, "끝")
    other = wb.add_sheet("Other")
    other.write(0, 0, "second sheet")
    wb.save(path("values.xls"))
    with open(path("values.xls"), "rb") as f:
        good = f.read()
    with open(path("truncated.xls"), "wb") as f:
        f.write(good[:1024])
    damaged = bytearray(good)
    for i in range(512, len(damaged)):
        damaged[i] = (i * 7) & 0xFF
    with open(path("damaged.xls"), "wb") as f:
        f.write(damaged)


if __name__ == "__main__":
    write_values_xlsx()
    write_merged_xlsx()
    write_huge_rows_xlsx()
    write_date1904_xlsx()
    write_saved_xlsx()
    write_zip_bomb()
    write_lying_size()
    write_broken_zips()
    write_encrypted_xlsx()
    write_values_xls()
