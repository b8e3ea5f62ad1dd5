#!/usr/bin/env python3
"""Fills the Chinese Traditional (Taiwan) translations of the order manager and of the shared account code.

Run after lupdate has added new texts (cmake --build build --target kelvo_orders_lupdate and the others named
in FILES). Every text still unfinished must have an entry here, so a missing translation fails loudly instead
of shipping an English text in the Chinese build. Texts already translated are left as they are.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "lib"))
from ts_text import markup, plain  # noqa: E402

ZH = {
    # order model and download
    "Existing Customers": "現有客戶",
    "Pre Sale Requests": "售前詢問",
    "The item requested is out of bounds in the index": "要求的項目超出索引範圍",
    "The item requested is out of bounds in the keyset": "要求的項目不在索引鍵集中",
    "Cannot delete this item, it is not empty, it has sub items": "無法刪除此項目，它不是空的，其下還有子項目",
    "Cannot connect to Project Data": "無法連接專案資料",
    "Record/Key deleted.": "記錄已被刪除。",
    "Cannot update Project in wrong state": "狀態不正確，無法更新專案",
    "Another row of this table is being edited.": "此資料表的另一筆記錄正在編輯中。",
    "Incomplete": "未完成",
    "Complete": "已完成",
    "The number of a stored order cannot change.": "已儲存訂單的編號無法變更。",
    "Table does not exist: %1": "資料表不存在：%1",
    "The folder '%1' does not exist.": "資料夾「%1」不存在。",
    "There are no orders on the server": "伺服器上沒有訂單",
    "All Orders successfully downloaded": "所有訂單均已成功下載",
    "The download was cancelled.": "已取消下載。",
    "Downloading Order %1 of %2": "正在下載第 %1 筆訂單，共 %2 筆",
    "Error Retreiving Order ": "擷取訂單時發生錯誤 ",
    "the server answered with HTTP status %1.": "伺服器回應 HTTP 狀態碼 %1。",
    "The server offered order %1 again after confirming it; the download has stopped.":
        "伺服器在確認訂單 %1 之後再次提供此訂單；已停止下載。",
    "Order %1 was not stored: %2": "訂單 %1 未儲存：%2",
    "Order %1 is stored but could not be confirmed: ": "訂單 %1 已儲存，但無法確認：",
    "The server did not confirm order %1; it will be offered again.": "伺服器未確認訂單 %1；下次下載時會再次提供。",
    "The server's reply has no %1 element.": "伺服器的回覆中沒有 %1 元素。",
    "Order %1 was not stored: the server's reply has no %2 element.": "訂單 %1 未儲存：伺服器的回覆中沒有 %2 元素。",
    "The server's reply holds '%1' in %2, which is not a number.": "伺服器的回覆在 %2 中為「%1」，這不是數字。",
    "Order %1 was not stored: the server's reply holds '%2' in %3, which is not a number.":
        "訂單 %1 未儲存：伺服器的回覆在 %3 中為「%2」，這不是數字。",
    "There is no order table named %1": "沒有名為 %1 的訂單資料表",
    "Field '%1' not found": "找不到欄位「%1」",
    # account session
    "Kelvo Customer Management": "Kelvo 客戶管理",
    "An error occurred while saving. Please ensure that there\r\nis enought hard drive space and try again.":
        "儲存時發生錯誤。請確認\r\n硬碟空間足夠後再試一次。",
    "An error occurred while opening the order file %1: %2": "開啟訂單檔案 %1 時發生錯誤：%2",
    # main window and its pages
    "Add Group": "新增群組",
    "Rename Group": "重新命名群組",
    "Delete Group": "刪除群組",
    "Add Customer": "新增客戶",
    "Edit Customer": "編輯客戶",
    "Delete Customer": "刪除客戶",
    "Send Email": "傳送電子郵件",
    "Resume Email Transmission": "繼續傳送電子郵件",
    "Show Message": "顯示郵件",
    "Delete Message": "刪除郵件",
    "Your orders and customers, on your desktop": "在您的桌面上管理訂單與客戶",
    "Download Orders": "下載訂單",
    "Print": "列印",
    "Delete": "刪除",
    "Add Template": "新增範本",
    "Edit Template": "編輯範本",
    "Delete Template": "刪除範本",
    "An error occurred while trying to execute your Internet Browser.": "嘗試執行網際網路瀏覽器時發生錯誤。",
    "Properties": "內容",
    "Email Address": "電子郵件地址",
    "Registration ID": "註冊編號",
    "Merchant Name": "商家名稱",
    "OK": "確定",
    "Cancel": "取消",
    "About": "關於",
    "Download your shop's orders, look after your customers and write to them.":
        "下載商店的訂單、照顧您的客戶並寫信給他們。",
    "Version %1": "版本 %1",
    "Customer Support": "客戶支援",
    "User Name": "使用者名稱",
    "Password": "密碼",
    "There is no last account!": "沒有上次使用的帳戶！",
    "'%1' no longer exists": "「%1」已不存在",
    "(none)": "（無）",
    "No Internet connection is available. Please connect to the Internet and try again.":
        "目前沒有網際網路連線。請連上網際網路後再試一次。",
    "&File": "檔案(&F)",
    "&New...": "新增(&N)...",
    "&Open...": "開啟(&O)...",
    "&Reopen": "重新開啟(&R)",
    "&Close": "關閉(&C)",
    "&Exit": "結束(&E)",
    "&Settings": "設定(&S)",
    "&Merchanrt Properties": "商家內容(&M)",
    "&Email Properties": "電子郵件內容(&E)",
    "&Language": "語言(&L)",
    "Help": "說明",
    "Contents": "目錄",
    "Home Page": "首頁",
    "&About": "關於(&A)",
    "Orders": "訂單",
    "Customers": "客戶",
    "Templates": "範本",
    "Email Log": "郵件記錄",
    "What would you like to do?": "您要做什麼？",
    "Open an E&xisting Account": "開啟現有的帳戶(&X)",
    "Open Your L&ast Account": "開啟上次使用的帳戶(&A)",
    "Create a &New Account": "建立新的帳戶(&N)",
    "Status": "狀態",
    # command line
    "%1 needs a value.": "%1 需要一個值。",
    "%1 is given twice.": "%1 重複指定。",
    "Unknown option %1.": "不明的選項 %1。",
    "Wrong number of arguments.": "參數數目不正確。",
    "Usage: TallyCustMngmt %1": "用法：TallyCustMngmt %1",
    "The account file '%1' does not exist.": "帳戶檔案「%1」不存在。",
    "--registration-id is required.": "必須指定 --registration-id。",
    "Unknown language identifier: %1": "不明的語言識別碼：%1",
    "--user is required.": "必須指定 --user。",
    "Unknown status %1.": "不明的狀態 %1。",
    "Creates a customer-management account NAME.ord with its order tables in FOLDER and prints its path. "
    "Standard input: the account password, then its confirmation (at least 6 letters and digits).":
        "在 FOLDER 中建立客戶管理帳戶 NAME.ord 及其訂單資料表，並印出其路徑。"
        "標準輸入：帳戶密碼，然後是確認密碼（至少 6 個英文字母與數字）。",
    "Downloads the orders waiting on the hosting server into the account, printing the progress and the outcome. "
    "Standard input: the account password, then the password of USER on the hosting server.":
        "將主機伺服器上等待中的訂單下載到帳戶中，並印出進度與結果。"
        "標準輸入：帳戶密碼，然後是 USER 在主機伺服器上的密碼。",
    "Prints the account's orders, one line each: number, date, status, customer and total, separated by tabs. "
    "Standard input: the account password.":
        "印出帳戶的訂單，每筆一行：編號、日期、狀態、客戶與總計，以定位字元分隔。標準輸入：帳戶密碼。",
    "Without a command TallyCustMngmt opens its main window, on the given account file if there is one.":
        "未指定命令時，TallyCustMngmt 會開啟主視窗；若有指定帳戶檔案，則開啟該帳戶。",
    "Commands (no window; secrets are read from standard input, one line each, in the order given):":
        "命令（不開啟視窗；密碼依所列順序從標準輸入讀取，每行一個）：",
    "Shows this text.": "顯示此說明。",
    "Exit status: 0 done, 1 refused or failed (the reason on standard error), 2 wrong arguments.":
        "結束狀態：0 完成，1 遭拒或失敗（原因輸出至標準錯誤），2 參數錯誤。",
    "Unknown command %1; see TallyCustMngmt --help.": "不明的命令 %1；請參閱 TallyCustMngmt --help。",
    # shared account code and dialogs
    "The folder '%1' already holds a customer management account. Please choose another folder.":
        "資料夾「%1」中已有客戶管理帳戶。請選擇其他資料夾。",
    "The account file '%1' already exists. Please choose another file name.": "帳戶檔案「%1」已存在。請選擇其他檔案名稱。",
    "Error creating directory '%1'": "建立目錄「%1」時發生錯誤",
    "The archive '%1' cannot be created": "無法建立壓縮檔「%1」",
    "The transfer was cancelled.": "已取消傳輸。",
    "The Internet functions could not be started.": "無法啟動網際網路功能。",
    "The address '%1' is not an http or https address.": "位址「%1」不是 http 或 https 位址。",
    "The trusted certificate file '%1' could not be read.": "無法讀取信任的憑證檔「%1」。",
    "Please enter the account password": "請輸入帳戶密碼",
    "Destination": "目的地",
    "Creating New Folder": "建立新資料夾",
    "Folder Name": "資料夾名稱",
    "New Folder": "新資料夾",
    "Create New Account": "建立新帳戶",
    "File Name": "檔案名稱",
    "Business Name": "公司名稱",
    "Confirm Password": "確認密碼",
    "Browse...": "瀏覽...",
    "Customer Management Files (*%1)": "客戶管理檔案 (*%1)",
    "Please select an order file": "請選擇訂單檔案",
}

FILES = [
    "src/orders/core/translations/kelvo_orders_zh_TW.ts",
    "src/orders/ui/translations/kelvo_orders_ui_zh_TW.ts",
    "src/orders/app/translations/TallyCustMngmt_zh_TW.ts",
    "src/common/translations/kelvo_common_zh_TW.ts",
    "src/common/widgets/translations/kelvo_common_widgets_zh_TW.ts",
]


def fill(path: Path) -> int:
    data = path.read_text(encoding="utf-8")
    missing = []

    def replace(match: re.Match) -> str:
        attributes, current = match.group(3), match.group(4)
        if "unfinished" not in attributes and current:
            return match.group(0)
        source = plain(match.group(2))
        if source not in ZH:
            missing.append(source)
            return match.group(0)
        return f"{match.group(1)}<translation>{markup(ZH[source])}</translation>"

    data = re.sub(r"(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation([^>]*)>(.*?)</translation>",
                  replace, data, flags=re.S)
    path.write_text(data, encoding="utf-8")
    for m in missing:
        print(f"{path}: no translation for {m!r}", file=sys.stderr)
    return len(missing)


if __name__ == "__main__":
    top = Path(__file__).resolve().parent.parent
    sys.exit(1 if sum(fill(top / f) for f in FILES) else 0)
