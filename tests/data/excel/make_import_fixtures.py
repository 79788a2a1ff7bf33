#!/usr/bin/python3
"""Writes the workbooks of the user import's tests into this folder.

Run once after a change and commit the files it writes; the build does not run it.
Needs Debian's python3-openpyxl and python3-xlwt.
"""

import os
import zipfile

import openpyxl
import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def write_xlsx(name, rows):
    """rows: {row number: (column A, column B[, column C])}; rows not given stay empty."""
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "사용자"
    for row, values in rows.items():
        for column, value in enumerate(values, start=1):
            if value is not None:
                ws.cell(row=row, column=column, value=value)
    wb.save(path(name))


def set_cell_value_text(name, cell, value_text):
    """Writes a number cell's stored text as given (openpyxl rounds a float to 16 digits)."""
    with zipfile.ZipFile(path(name)) as z:
        parts = [(info, z.read(info)) for info in z.infolist()]
    with zipfile.ZipFile(path(name), "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in parts:
            if info.filename == "xl/worksheets/sheet1.xml":
                head = ('<c r="%s" t="n"><v>' % cell).encode()
                start = data.index(head) + len(head)
                data = data[:start] + value_text.encode() + data[data.index(b"</v>", start):]
            z.writestr(info, data)


def write_users_xlsx():
    write_xlsx("users.xlsx", {
        1: ("번호", "이름", "부서"),
        2: (1001, "홍길동", "영업"),  # column C is never read
        3: ("00123", "Kim Text-ID"),  # a number stored as text
        4: (12, "김철수"),  # stored below as the float 12.000000000000002, shown as 12
        # rows 5 to 14: ten blank rows are skipped
        15: (20240, "A" * 64),  # 64 bytes: the longest name
        16: (7, "이" * 32),  # 32 Korean syllables: 64 CP949 bytes
        # rows 17 to 27: the eleventh blank row ends the sheet
        28: (99, "Behind the end"),
    })
    set_cell_value_text("users.xlsx", "A4", "12.000000000000002")


def write_users_bad_xlsx():
    write_xlsx("users_bad.xlsx", {
        1: ("번호", "이름"),
        2: (1, "Good"),
        3: ("12a", "Letters"),
        4: (3.5, "Fraction"),
        5: (-4, "Negative"),
        6: (3000000000, "Too large"),
        7: (None, "No number"),
        8: (8, None),
        9: (1, "Same number as row 2"),
        10: (10, "B" * 65),
        11: (11, "웃는 얼굴 \U0001F600"),
        12: ("  ", "  "),  # blank: skipped
        13: (0, "Zero"),
        14: (14, "가" * 33),  # 66 CP949 bytes
    })


def write_users_none_xlsx():
    write_xlsx("users_none.xlsx", {1: ("번호", "이름")})


def write_users_xls():
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("사용자")
    for row, (number, name) in enumerate([("번호", "이름"), (5, "박영희"), ("0042", "Lee")]):
        ws.write(row, 0, number)
        ws.write(row, 1, name)
    wb.save(path("users.xls"))


if __name__ == "__main__":
    write_users_xlsx()
    write_users_bad_xlsx()
    write_users_none_xlsx()
    write_users_xls()
