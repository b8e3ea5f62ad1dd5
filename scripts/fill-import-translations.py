#!/usr/bin/env python3
"""Fills the Chinese Traditional (Taiwan) translations of the product and category import and its wizard.

Run after lupdate has added new texts (cmake --build build --target kelvo_import_lupdate kelvo_import_ui_lupdate).
Every text still unfinished must have an entry here, so a missing translation fails loudly instead of shipping an
English text in the Chinese build. Texts already translated are left as they are. Plural texts (%n) get their one
Chinese form.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "lib"))
from ts_text import markup, plain  # noqa: E402

ZH = {
    # catalogue rules and the summary of an import
    "Uncategorised Products": "未分類的產品",
    "These products should be moved into appropriate categories": "這些產品應移到適當的類別中",
    "A category is required first. Please create one first \r\nand try to add a product again.":
        "必須先有類別。請先建立類別，\r\n再重新新增產品。",
    "Choose the character that separates the fields.": "請選擇分隔欄位的字元。",
    "The field separator and the quote must differ.": "欄位分隔字元與引號不能相同。",
    "The catalogue refused the row.": "型錄拒絕了此資料列。",
    "The table has no field \"%1\".": "資料表沒有欄位「%1」。",
    "The field \"%1\" is numbered by the catalogue and cannot be imported.": "欄位「%1」由型錄自動編號，無法匯入。",
    "The source has no field \"%1\". Its fields: %2": "來源沒有欄位「%1」。其欄位為：%2",
    "No field of the source is mapped to a field of the table.": "來源沒有任何欄位對應到資料表的欄位。",
    "Choose the key field the rows are matched on.": "請選擇用來比對資料列的鍵欄位。",
    "The key field \"%1\" is not mapped to a field of the source.": "鍵欄位「%1」沒有對應到來源的欄位。",
    "Cancelled": "已取消",
    "row %1": "第 %1 列",
    "row %1: %2": "第 %1 列：%2",
    "%1 imported, %2 updated": "已匯入 %1 筆，已更新 %2 筆",
    "The import was cancelled at row %1.": "匯入已在第 %1 列取消。",
    "The import ended at row %1: %2": "匯入已在第 %1 列結束：%2",
    "Nothing was stored: the rows before it were not kept.": "未儲存任何資料：之前的資料列均未保留。",
    "The rows before it were kept.": "之前的資料列已保留。",
    "%n row(s) with errors passed over": "已略過 %n 筆有錯誤的資料列",
    "%n row(s) matched no row and were passed over": "已略過 %n 筆沒有相符資料列的記錄",
    # sources
    "The file \"%1\" cannot be read.": "無法讀取檔案「%1」。",
    "The file \"%1\" cannot be read: %2": "無法讀取檔案「%1」：%2",
    "The file \"%1\" is not a dBase or FoxPro table.": "檔案「%1」不是 dBase 或 FoxPro 資料表。",
    "The file \"%1\" is a dBase 7 table, which cannot be read; save it as dBase IV.":
        "檔案「%1」是 dBase 7 資料表，無法讀取；請將它另存為 dBase IV。",
    "The file \"%1\" is not an SQLite database.": "檔案「%1」不是 SQLite 資料庫。",
    "The character set \"%1\" is not known.": "無法辨識字元集「%1」。",
    "A quoted field is not closed before the end of the file.": "有一個加上引號的欄位直到檔案結尾都沒有結束。",
    "The record has %1 fields; the header names %2.": "此記錄有 %1 個欄位；標題列列出 %2 個。",
    "\"%1\" is not a number (field %2).": "「%1」不是數字（欄位 %2）。",
    "\"%1\" is not a whole number (field %2).": "「%1」不是整數（欄位 %2）。",
    "%1 is out of range for the field %2.": "%1 超出欄位 %2 的範圍。",
    "\"%1\" is not a logical value (field %2).": "「%1」不是邏輯值（欄位 %2）。",
    "\"%1\" is not a date and time (field %2).": "「%1」不是日期時間（欄位 %2）。",
    "Give the columns of the fixed-width file, or let its first line name them.":
        "請指定固定寬度檔案的欄，或讓檔案的第一行列出欄位名稱。",
    "The database driver %1 of Qt is not installed.": "尚未安裝 Qt 的資料庫驅動程式 %1。",
    "The database cannot be opened: %1": "無法開啟資料庫：%1",
    "The database has no table \"%1\". Its tables: %2": "資料庫沒有資料表「%1」。其資料表為：%2",
    "The database has no tables.": "資料庫中沒有資料表。",
    "Choose one of the tables: %1": "請選擇其中一個資料表：%1",
    "The table \"%1\" cannot be read: %2": "無法讀取資料表「%1」：%2",
    # command line
    "Imports products into the catalogue, as Import Products does": "將產品匯入型錄，與「匯入產品」相同",
    "Imports categories into the catalogue, as Import Categories does": "將類別匯入型錄，與「匯入類別」相同",
    ": SOURCE is a text file (comma-separated with \" as the quote unless --delimiter says otherwise, UTF-8 unless "
    "--encoding names the character set, a first line naming the fields), a .dbf file, an SQLite file or "
    "odbc:CONNECTION-STRING (an empty PWD= reads the password from standard input). Columns map to the fields of the "
    "same name unless --map says otherwise; --update-by updates the rows with the same value of FIELD and appends the "
    "others. All or nothing: a refused row is named and nothing is stored. Prints \"N imported, M updated\".":
        "：SOURCE 為文字檔（除非以 --delimiter 另行指定，否則以逗號分隔、以 \" 為引號；除非以 --encoding 指定字元集，"
        "否則為 UTF-8；第一行列出欄位名稱）、.dbf 檔、SQLite 檔或 odbc:CONNECTION-STRING（PWD= 不填值時從標準輸入讀取密碼）。"
        "除非以 --map 另行指定，否則各欄對應到同名的欄位；--update-by 會更新 FIELD 值相同的資料列，並附加其他資料列。"
        "全部成功或全部不做：遭拒的資料列會列出，且不儲存任何資料。印出「已匯入 N 筆，已更新 M 筆」。",
    "Usage: TallyBrisk %1": "用法：TallyBrisk %1",
    "%1 needs a value.": "%1 需要一個值。",
    "--map takes FIELD=COLUMN, not \"%1\".": "--map 的值應為 FIELD=COLUMN，而不是「%1」。",
    "--delimiter takes one character, not \"%1\".": "--delimiter 的值應為一個字元，而不是「%1」。",
    "Unknown option %1.": "未知的選項 %1。",
    "Give the ODBC password on standard input (write PWD= with no value), never in the arguments.":
        "請從標準輸入提供 ODBC 密碼（寫 PWD= 而不填值），切勿寫在參數中。",
    "An error occurred while opening catalogue file": "開啟型錄檔案時發生錯誤",
    "The table has no field \"%1\" to import into. Its fields: %2": "資料表沒有可匯入的欄位「%1」。其欄位為：%2",
    "The table has no field \"%1\" to match on. Its fields: %2": "資料表沒有可比對的欄位「%1」。其欄位為：%2",
    # the "Import Data" wizard
    "Import Data": "匯入資料",
    "< &Back": "< 上一步(&B)",
    "&Next >": "下一步(&N) >",
    "&Finish": "完成(&F)",
    "Cancel": "取消",
    "Source": "來源",
    "Choose where the records come from, or load a setting saved earlier.": "請選擇記錄的來源，或載入先前儲存的設定。",
    "&Load": "載入(&L)",
    "&Delete": "刪除(&D)",
    "Variable length records (delimited fields)": "可變長度記錄（以分隔字元分隔欄位）",
    "Fixed length records (aligned fields)": "固定長度記錄（欄位對齊）",
    "SQLite database or another catalogue": "SQLite 資料庫或其他型錄",
    "ODBC data source (Access and other databases)": "ODBC 資料來源（Access 及其他資料庫）",
    "dBase or FoxPro table (.dbf)": "dBase 或 FoxPro 資料表 (.dbf)",
    "&Browse...": "瀏覽(&B)...",
    "List &Tables": "列出資料表(&T)",
    "Saved settings:": "已儲存的設定：",
    "Source type:": "來源類型：",
    "File:": "檔案：",
    "Connection:": "連線：",
    "Password:": "密碼：",
    "Table:": "資料表：",
    "Text files (*.csv *.txt *.tab);;All files (*)": "文字檔 (*.csv *.txt *.tab);;所有檔案 (*)",
    "Text files (*.txt *.prn *.dat);;All files (*)": "文字檔 (*.txt *.prn *.dat);;所有檔案 (*)",
    "Catalogues and SQLite databases (*.tally *.db *.sqlite *.sqlite3);;All files (*)":
        "型錄與 SQLite 資料庫 (*.tally *.db *.sqlite *.sqlite3);;所有檔案 (*)",
    "dBase and FoxPro tables (*.dbf *.DBF);;All files (*)": "dBase 與 FoxPro 資料表 (*.dbf *.DBF);;所有檔案 (*)",
    "Open": "開啟",
    "The setting \"%1\" cannot be read.": "無法讀取設定「%1」。",
    "Delete the saved setting \"%1\"?": "是否刪除已儲存的設定「%1」？",
    "Text Format": "文字格式",
    "Tell how the file is written. The preview shows the first records as they will be read.":
        "請說明檔案的寫法。預覽會依讀取的方式顯示前幾筆記錄。",
    "Comma (,)": "逗號 (,)",
    "Semicolon (;)": "分號 (;)",
    "Tab": "定位字元",
    "Vertical bar (|)": "直線 (|)",
    "Space": "空格",
    "Double quote (\")": "雙引號 (\")",
    "Single quote (')": "單引號 (')",
    "(none)": "（無）",
    "Delimited fields": "以分隔字元分隔的欄位",
    "Field separator:": "欄位分隔字元：",
    "Quote:": "引號：",
    "Aligned fields": "對齊的欄位",
    "Field": "欄位",
    "First column": "起始欄",
    "Width": "寬度",
    "From the &First Line": "取自第一行(&F)",
    "&Add": "新增(&A)",
    "&Remove": "移除(&R)",
    "The first line holds the field &names": "第一行為欄位名稱(&N)",
    "Point (.)": "句點 (.)",
    "Apostrophe (')": "撇號 (')",
    "Character set:": "字元集：",
    "Decimal separator:": "小數點符號：",
    "Thousands separator:": "千分位符號：",
    "Preview:": "預覽：",
    "Field%1": "欄位%1",
    "(as the file says)": "（依檔案所示）",
    "Record %1: %2": "記錄 %1：%2",
    "Some characters cannot be read in the character set %1. Choose the character set the file was written in.":
        "部分字元無法以字元集 %1 讀取。請選擇檔案寫入時所用的字元集。",
    "The file has no fields.": "此檔案沒有欄位。",
    "Field Mapping": "欄位對應",
    "Choose the source field each field of the catalogue takes. Identifiers are made by the catalogue; a mapped "
    "identifier only matches rows to update.":
        "請為型錄的每個欄位選擇來源欄位。識別碼由型錄產生；對應的識別碼只用來比對要更新的資料列。",
    "Catalogue field": "型錄欄位",
    "Source field": "來源欄位",
    "Map by &Name": "依名稱對應(&N)",
    "&Clear All": "全部清除(&C)",
    "Import mode": "匯入方式",
    "&Append every record as a new row": "將每筆記錄附加為新的資料列(&A)",
    "&Update the rows that match; pass over the other records": "更新相符的資料列；略過其他記錄(&U)",
    "Update the rows that match and append the &others": "更新相符的資料列並附加其他記錄(&O)",
    "Match rows on:": "比對資料列依據：",
    "(ignored)": "（略過）",
    "Errors and Settings": "錯誤與設定",
    "Choose what happens to records that cannot be imported. Click Import to start.":
        "請選擇無法匯入的記錄要如何處理。按一下「匯入」即可開始。",
    "Records with errors": "有錯誤的記錄",
    "As&k whether to pass over each one": "逐筆詢問是否略過(&K)",
    "&Pass over them and go on (they are listed in the trace)": "略過並繼續（會列在錯誤追蹤中）(&P)",
    "&Stop the import at the first one": "遇到第一筆即停止匯入(&S)",
    "&Keep the rows imported before a record that ends the import (otherwise nothing is stored)":
        "保留結束匯入的記錄之前已匯入的資料列（否則不儲存任何資料）(&K)",
    "(no trace file)": "（沒有追蹤檔）",
    "B&rowse...": "瀏覽(&R)...",
    "Sa&ve Setting": "儲存設定(&V)",
    "Error trace file:": "錯誤追蹤檔：",
    "Save this setting as:": "將此設定儲存為：",
    "Error trace file": "錯誤追蹤檔",
    "Text files (*.txt *.log);;All files (*)": "文字檔 (*.txt *.log);;所有檔案 (*)",
    "&Import": "匯入(&I)",
    "Type a name for the setting first.": "請先輸入設定的名稱。",
    "A setting's name cannot hold \"/\" or \"\\\".": "設定的名稱不能包含「/」或「\\」。",
    "Replace the saved setting \"%1\"?": "是否取代已儲存的設定「%1」？",
    "The setting cannot be saved.": "無法儲存設定。",
    "The setting \"%1\" has been saved.": "設定「%1」已儲存。",
    "Import": "匯入",
    "No errors.": "沒有錯誤。",
    "Error trace:": "錯誤追蹤：",
    "Importing...": "正在匯入...",
    "Row %1: %2 imported, %3 updated, %4 passed over": "第 %1 列：已匯入 %2 筆，已更新 %3 筆，已略過 %4 筆",
    "Pass over this record and go on?": "是否略過此記錄並繼續？",
    "&Pass Over": "略過(&P)",
    "Pass Over &All": "全部略過(&A)",
    "&Stop": "停止(&S)",
    "The import did not start.": "匯入未開始。",
}

FILES = [
    "src/import/core/translations/kelvo_import_zh_TW.ts",
    "src/import/ui/translations/kelvo_import_ui_zh_TW.ts",
]


def fill(path: Path) -> int:
    data = path.read_text(encoding="utf-8")
    missing = []

    def replace(match: re.Match) -> str:
        attributes, current = match.group(3), match.group(4)
        if "unfinished" not in attributes and current.strip():
            return match.group(0)
        source = plain(match.group(2))
        if source not in ZH:
            missing.append(source)
            return match.group(0)
        text = markup(ZH[source])
        if "<numerusform" in current:  # a %n text: Chinese has one form
            text = f"\n            <numerusform>{text}</numerusform>\n        "
        return f"{match.group(1)}<translation>{text}</translation>"

    data = re.sub(r"(<source>(.*?)</source>\s*(?:<(?:comment|extracomment)>.*?</(?:comment|extracomment)>\s*)*)"
                  r"<translation([^>]*)>(.*?)</translation>", replace, data, flags=re.S)
    path.write_text(data, encoding="utf-8")
    for m in missing:
        print(f"{path}: no translation for {m!r}", file=sys.stderr)
    return len(missing)


if __name__ == "__main__":
    top = Path(__file__).resolve().parent.parent
    sys.exit(1 if sum(fill(top / f) for f in FILES) else 0)
