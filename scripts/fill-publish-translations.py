#!/usr/bin/env python3
"""Fills the Chinese Traditional (Taiwan) translations of the publishing texts: the site file manager, the
build window, the FTP upload and the settings upload.

Run after lupdate has added new texts. Only unfinished translations are filled (other areas' entries in a
shared file are left alone); a publishing text without an entry here fails loudly instead of shipping an
English text in the Chinese build.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "lib"))
from ts_text import markup, plain  # noqa: E402

ZH = {
    # site file manager
    "Do Nothing": "不處理",
    "Remove": "移除",
    "Synchronized": "已同步",
    "Upload": "上傳",
    "Update": "更新",
    "The required field %1 is empty": "必填欄位 %1 是空的",
    "An excessive amount of files have been detected. Please ensure that \r\nyou have selected a directory which is valid":
        "偵測到過多的檔案。請確認\r\n您選擇的是正確的目錄",
    "An error occurred when deleting this file. Please ensure that the file is not \r\nset to Read Only and try again.":
        "刪除此檔案時發生錯誤。請確認檔案沒有\r\n設為唯讀後再試一次。",
    "Are you sure you want to delete '%1' from your local drive?": "確定要從您的本機磁碟刪除「%1」嗎？",
    "An error occurred while saving. Please ensure that there\r\nis enought hard drive space and try again.":
        "儲存時發生錯誤。請確認\r\n硬碟有足夠的空間後再試一次。",
    "Prints the site file listing: status, preserve mark (P), type, size and name of every file; --refresh lists "
    "the site folder first, as Refresh File Listing does.":
        "列出網站檔案清單：每個檔案的狀態、保留標記 (P)、類型、大小及名稱；--refresh 會如同「重新整理檔案清單」先列出網站資料夾。",
    "Usage: TallyBrisk %1": "用法：TallyBrisk %1",
    "The catalogue has no site folder yet; generate the site first.": "此型錄尚無網站資料夾；請先產生網站。",
    # command lines
    "Lists the site folder, sends the new and changed files to the store's FTP account and removes the deleted "
    "ones, as Upload Now does; the FTP password is read from standard input when the catalogue holds none.":
        "如同「立即上傳」，列出網站資料夾，將新增及變更的檔案傳送到商店的 FTP 帳號並移除已刪除的檔案；型錄未儲存 FTP 密碼時由標準輸入讀取。",
    "Sends store settings to the hosting server, as the Update Server buttons do: GROUPS is a comma list of "
    "company, freight, promotions, workflow, tax and cart, or \"changed\" for the groups changed since their last "
    "upload; the password is read from standard input.":
        "如同「更新伺服器」按鈕，將商店設定傳送到主機伺服器：GROUPS 是以逗號分隔的 company、freight、promotions、"
        "workflow、tax 及 cart，或以「changed」表示上次上傳後有變更的群組；密碼由標準輸入讀取。",
    "No group of settings is marked as changed.": "沒有任何設定群組標示為已變更。",
    # FTP upload
    "Upload New": "上傳新檔",
    "Update Old": "更新舊檔",
    "Remove File": "移除檔案",
    "Pending": "等待中",
    "Processing": "處理中",
    "Completed": "已完成",
    "Error": "錯誤",
    "Created": "已建立",
    "Processes to the server have completed": "伺服器的處理已完成",
    "The upload did not complete.": "上傳未完成。",
    "Upload has been aborted": "上傳已中止",
    "Sent: %1, removed: %2, failed: %3, skipped: %4.": "已傳送：%1，已移除：%2，失敗：%3，略過：%4。",
    "The file name is not allowed": "不允許此檔案名稱",
    "Connecting to %1": "正在連線到 %1",
    "No connection": "沒有連線",
    "Connected to %1": "已連線到 %1",
    "Disconnecting from %1": "正在中斷與 %1 的連線",
    "Disconnected from %1": "已中斷與 %1 的連線",
    "Change Directory %1": "切換目錄 %1",
    "Error deleting %1": "刪除 %1 時發生錯誤",
    "Error creating directory %1": "建立目錄 %1 時發生錯誤",
    "No error description available": "沒有錯誤說明",
    "Up Directory to": "回到上層目錄",
    "Error putting %1 to %2: local file not found": "將 %1 傳送到 %2 時發生錯誤：找不到本機檔案",
    "local file not found": "找不到本機檔案",
    "The file lies outside the site folder": "檔案位於網站資料夾之外",
    "Uploading %1": "正在上傳 %1",
    "Error putting %1 to %2": "將 %1 傳送到 %2 時發生錯誤",
    "Removing %1": "正在移除 %1",
    "Internal WININET error": "網路元件內部錯誤",
    "Unable to resolve host name '%1'": "無法解析主機名稱「%1」",
    "Connection to %1 timed out": "連線到 %1 逾時",
    "Bad user name: '%1' connecting to %2": "連線到 %2 時使用者名稱錯誤：「%1」",
    "Bad password connecting to %1": "連線到 %1 時密碼錯誤",
    "Unable to connect to %1": "無法連線到 %1",
    "%1 does not offer an encrypted connection (AUTH TLS). Plain FTP is used only when it is allowed for this "
    "account.": "%1 不提供加密連線 (AUTH TLS)。只有此帳號允許時才會使用未加密的 FTP。",
    "The security certificate of %1 could not be verified: %2": "無法驗證 %1 的安全性憑證：%2",
    "General Connection Error to %1": "連線到 %1 時發生一般連線錯誤",
    "Unable to change to the web folder %1 on %2": "無法切換到 %2 上的網站資料夾 %1",
    "Kelvo FTP Manager": "Kelvo FTP 管理員",
    "Directory & File": "目錄與檔案",
    "Process Type": "處理類型",
    "Status": "狀態",
    "File Size (Bytes)": "檔案大小（位元組）",
    "Please wait. FTP connection is being established.": "請稍候。正在建立 FTP 連線。",
    "Cancel": "取消",
    "OK": "確定",
    # settings upload
    "There was a problem uploading the Company Information for the following reason:":
        "上傳公司資料時發生問題，原因如下：",
    "There was a problem uploading the Freight Information for the following reason:":
        "上傳運費資料時發生問題，原因如下：",
    "There was a problem uploading the Promotions List for the following reason:":
        "上傳促銷清單時發生問題，原因如下：",
    "There was a problem uploading the Workflow Information for the following reason:":
        "上傳工作流程資料時發生問題，原因如下：",
    "There was a problem uploading the Taxes List for the following reason:":
        "上傳稅率清單時發生問題，原因如下：",
    "There was a problem uploading the Shopping Cart Information for the following reason:":
        "上傳購物車資料時發生問題，原因如下：",
    "Out Of Handles.": "控制代碼不足。",
    "Internet Timeout.": "網際網路逾時。",
    "Internet Extended Error.": "網際網路延伸錯誤。",
    "Internet Internal Error.": "網際網路內部錯誤。",
    "Internet Invalid Url.": "網際網路網址無效。",
    "Internet Unrecognized Scheme.": "網際網路無法辨識的通訊協定。",
    "Internet Name Not Resolved.": "網際網路無法解析名稱。",
    "Internet Protocol Not Found.": "網際網路找不到通訊協定。",
    "Internet Invalid Option.": "網際網路選項無效。",
    "Internet Bad Option Length.": "網際網路選項長度錯誤。",
    "Internet Option Not Settable.": "網際網路選項無法設定。",
    "Internet Shutdown.": "網際網路已關閉。",
    "Internet Incorrect User Name.": "網際網路使用者名稱不正確。",
    "Internet Incorrect Password.": "網際網路密碼不正確。",
    "Internet Login Failure.": "網際網路登入失敗。",
    "Internet Invalid Operation.": "網際網路操作無效。",
    "Internet Operation Cancelled.": "網際網路操作已取消。",
    "Internet Incorrect Handle Type.": "網際網路控制代碼類型不正確。",
    "Internet Incorrect Handle State.": "網際網路控制代碼狀態不正確。",
    "Internet Not Proxy Request.": "網際網路不是 Proxy 要求。",
    "Internet Registry Value Not Found.": "網際網路找不到登錄值。",
    "Internet Bad Registry Parameter.": "網際網路登錄參數錯誤。",
    "Internet No Direct Access.": "網際網路無法直接存取。",
    "Internet No Context.": "網際網路沒有內容。",
    "Internet No Callback.": "網際網路沒有回呼。",
    "Internet Request Pending.": "網際網路要求擱置中。",
    "Internet Incorrect Format.": "網際網路格式不正確。",
    "Internet Item Not Found.": "網際網路找不到項目。",
    "Internet Cannot Connect.": "網際網路無法連線。",
    "Internet Connection Aborted.": "網際網路連線已中止。",
    "Internet Connection Reset.": "網際網路連線已重設。",
    "Internet Force Retry.": "網際網路強制重試。",
    "Internet Invalid Proxy Request.": "網際網路 Proxy 要求無效。",
    "Internet Need Ui.": "網際網路需要使用者介面。",
    "Internet Handle Exists.": "網際網路控制代碼已存在。",
    "The security Certificate has an invalid name - i.e. it's not the same name as the web site's one. Check the "
    "SecurityFlags property.": "安全性憑證的名稱無效，也就是與網站的名稱不同。請檢查 SecurityFlags 屬性。",
    "Internet Sec Cert Cn Invalid.": "網際網路安全性憑證名稱無效。",
    "Internet Http To Https On Redir.": "網際網路重新導向時由 HTTP 轉為 HTTPS。",
    "Internet Https To Http On Redir.": "網際網路重新導向時由 HTTPS 轉為 HTTP。",
    "Internet Mixed Security.": "網際網路混合安全性。",
    "Internet Chg Post Is Non Secure.": "網際網路變更後的傳送不安全。",
    "Internet Post Is Non Secure.": "網際網路傳送不安全。",
    "Internet Client Auth Cert Needed.": "網際網路需要用戶端驗證憑證。",
    "Internet Invalid Ca.": "網際網路憑證授權單位無效。",
    "Internet Client Auth Not Setup.": "網際網路未設定用戶端驗證。",
    "Internet Async Thread Failed.": "網際網路非同步執行緒失敗。",
    "Internet Redirect Scheme Change.": "網際網路重新導向變更通訊協定。",
    "Internet Dialog Pending.": "網際網路對話方塊擱置中。",
    "Internet Retry Dialog.": "網際網路重試對話方塊。",
    "Internet Https Http Submit Redir.": "網際網路 HTTPS 至 HTTP 提交重新導向。",
    "Internet Insert Cdrom.": "網際網路請插入光碟。",
    "Ftp Transfer In Progress.": "FTP 傳輸進行中。",
    "Ftp Dropped.": "FTP 連線中斷。",
    "Ftp No Passive Mode.": "FTP 沒有被動模式。",
    "Http Header Not Found.": "找不到 HTTP 標頭。",
    "Http Downlevel Server.": "HTTP 舊版伺服器。",
    "Http Invalid Server Response.": "HTTP 伺服器回應無效。",
    "Http Invalid Header.": "HTTP 標頭無效。",
    "Http Invalid Query Request.": "HTTP 查詢要求無效。",
    "Http Header Already Exists.": "HTTP 標頭已存在。",
    "Http Redirect Failed.": "HTTP 重新導向失敗。",
    "Internet Security Channel Error.": "網際網路安全通道錯誤。",
    "Internet Unable To Cache File.": "網際網路無法快取檔案。",
    "Internet Tcpip Not Installed.": "網際網路未安裝 TCP/IP。",
    "Http Not Redirected.": "HTTP 未重新導向。",
    "Http Cookie Needs Confirmation.": "HTTP Cookie 需要確認。",
    "Http Cookie Declined.": "HTTP Cookie 被拒絕。",
    "Internet Disconnected.": "網際網路已中斷連線。",
    "Internet Server Unreachable.": "網際網路無法連到伺服器。",
    "Internet Proxy Server Unreachable.": "網際網路無法連到 Proxy 伺服器。",
    "Internet Bad Auto Proxy Script.": "網際網路自動 Proxy 指令碼錯誤。",
    "Internet Unable To Download Script.": "網際網路無法下載指令碼。",
    "Http Redirect Needs Confirmation.": "HTTP 重新導向需要確認。",
    "Internet Sec Invalid Cert.": "網際網路安全性憑證無效。",
    "Internet Sec Cert Revoked.": "網際網路安全性憑證已撤銷。",
    "Internet Failed Duetosecuritycheck.": "網際網路因安全性檢查而失敗。",
    "Unspecified Error: ": "未指定的錯誤：",
    "Server not found. Please reinstall Tallyshop.": "找不到伺服器。請重新安裝 Tallyshop。",
    "Defaulting to": "改用預設值",
    "The server setting asks for plain HTTP to %1. Plain HTTP is used only for a server on this computer; nothing "
    "was sent.": "伺服器設定要求以未加密的 HTTP 連到 %1。只有本機上的伺服器才會使用未加密的 HTTP；沒有傳送任何資料。",
    "The upload was cancelled before every group was sent.": "上傳在所有群組傳送完成前已取消。",
    "Your update to your registration details has been completed successfully.": "您的註冊資料已成功更新。",
    "Please note that when ever you enter or modify any server property on your application":
        "請注意，每當您在應用程式中輸入或修改任何伺服器屬性時，",
    "you will need to register your changes with the Tallyshop server.": "都需要向 Tallyshop 伺服器登記您的變更。",
    "Your server operation could not be completed.": "您的伺服器作業無法完成。",
    "Reason: ": "原因：",
    "Make sure that you are connected to the Internet when attempting to upload information to the Tallyshop "
    "secure server.": "上傳資料到 Tallyshop 安全伺服器時，請確認您已連上網際網路。",
    "Possible Solution": "可能的解決方法",
    "Your information was successfully sent to the Tallyshop server.": "您的資料已成功傳送到 Tallyshop 伺服器。",
    "A problem occurred while trying to send your details to the Tallyshop secure server.":
        "傳送您的資料到 Tallyshop 安全伺服器時發生問題。",
    "Company Information": "公司資料",
    "Freight Details": "運費明細",
    "Promotion Information": "促銷資料",
    "Workflow Details": "工作流程明細",
    "Tax Information": "稅務資料",
    "Shopping Cart": "購物車",
    "Internet Connection required": "需要網際網路連線",
    "You have selected an option that requires an active Internet connection. Please make sure that your "
    "computer is connected to the Internet before continuing.":
        "您選擇的選項需要使用中的網際網路連線。請先確認您的電腦已連上網際網路再繼續。",
    "Display this warning next time": "下次仍顯示此警告",
    "Login": "登入",
    "Please enter your username and password": "請輸入您的使用者名稱及密碼",
    "Username": "使用者名稱",
    "Password": "密碼",
    "Upload Problem": "上傳問題",
    "The following information explains the problem": "以下資訊說明了問題",
    "Uploading...": "上傳中...",
    "Uploading your Company Details": "正在上傳您的公司資料",
    "Sending your information to the Tallyshop secure servers. This process may take several minutes. Please "
    "wait while the server uploads.": "正在傳送您的資料到 Tallyshop 安全伺服器。這可能需要幾分鐘，請在伺服器上傳時稍候。",
    "Processing ->": "處理中 ->",
    "Sent": "已傳送",
    "Problem": "有問題",
    # build window
    "FTP Process": "FTP 處理",
    "Type": "類型",
    "File Name": "檔案名稱",
    "File DateTime": "檔案日期時間",
    "Description": "說明",
    "Size": "大小",
    "Upload Date": "上傳日期",
    "Clean Up Directory": "清理目錄",
    "Generating Navigation Buttons": "正在產生導覽按鈕",
    "Copying and Generating Theme Files": "正在複製並產生佈景主題檔案",
    "Generating Category Tree": "正在產生類別樹",
    "Generating Product Pages": "正在產生產品網頁",
    "Copying required HTML pages": "正在複製所需的 HTML 網頁",
    "Copying required Images": "正在複製所需的圖片",
    "Build Web Site": "建立網站",
    "Generate Web Site": "產生網站",
    "Manage Web Site Files": "管理網站檔案",
    "Upload To Server": "上傳到伺服器",
    "Manage & Build Web site": "管理及建立網站",
    "Please Select a Build Destination": "請選擇建立網站的目的地",
    "Create New Folder": "建立新資料夾",
    "View In Explorer": "在檔案管理員中檢視",
    "Delete all Website files first": "先刪除所有網站檔案",
    "Automatically Preview": "自動預覽",
    "Preview Built Website": "預覽已建立的網站",
    "Create Website Now": "立即建立網站",
    "Prevents a file from being written over": "防止檔案被覆寫",
    "Refresh File Listing": "重新整理檔案清單",
    "Modify Page in Editor": "在編輯器中修改網頁",
    "&Upload File": "上傳檔案(&U)",
    "&Remove File": "移除檔案(&R)",
    "&Do Nothing": "不處理(&D)",
    "C&hange All": "全部變更(&H)",
    "U&pload All Files": "上傳所有檔案(&P)",
    "R&emove All Files": "移除所有檔案(&E)",
    "Custom Columns": "自訂欄位",
    "FTP Server Details": "FTP 伺服器明細",
    "FTP Host": "FTP 主機",
    "Port": "連接埠",
    "Save": "儲存",
    "Host Directory": "主機目錄",
    "Allow plain FTP when the server offers no encryption": "伺服器不提供加密時允許使用未加密的 FTP",
    "Advanced FTP Options": "進階 FTP 選項",
    "Connection Retries": "連線重試次數",
    "Connection Timeout": "連線逾時",
    "Proxy Name": "Proxy 名稱",
    "New": "新增",
    "Edit": "編輯",
    "Delete": "刪除",
    "Proxy Bypass List": "Proxy 略過清單",
    "Upload Now": "立即上傳",
    "Creating New Folder": "建立新資料夾",
    "Folder Name": "資料夾名稱",
    "Build Catalogue": "建立型錄",
    "Error creating directory '%1'": "建立目錄「%1」時發生錯誤",
    "The preview could not be started: no port is free on this computer.": "無法啟動預覽：本機沒有可用的連接埠。",
    "Please select a file first and try again": "請先選擇一個檔案後再試一次",
    "Click OK when you have saved the page.": "儲存網頁後請按「確定」。",
    "New Proxy Bypass": "新增 Proxy 略過",
    "Name": "名稱",
    "Modify Proxy Bypass": "修改 Proxy 略過",
    "Are you sure that you want to remove the selected Proxy Bypass?": "確定要移除選取的 Proxy 略過嗎？",
    "There is no files which require processing. Please look at the\r\n'Manage Web Site Files' page for details on "
    "the current status of your build directory.":
        "沒有需要處理的檔案。請查看\r\n「管理網站檔案」頁面，了解建立目錄目前的狀態。",
    "Generating....": "產生中....",
    "Generating your Web Site": "正在產生您的網站",
}


def fill(path: Path) -> int:
    data = path.read_text(encoding="utf-8")
    missing = []

    def message(match: re.Match) -> str:
        block = match.group(0)
        unfinished = re.search(r'<translation type="unfinished">(.*?)</translation>', block, re.S)
        if not unfinished:
            return block
        source = plain(re.search(r"<source>(.*?)</source>", block, re.S).group(1))
        if source not in ZH:
            missing.append(source)
            return block
        return block[:unfinished.start()] + f"<translation>{markup(ZH[source])}</translation>" + block[unfinished.end():]

    data = re.sub(r"<message[^>]*>.*?</message>", message, data, flags=re.S)
    path.write_text(data, encoding="utf-8")
    for m in missing:
        print(f"{path}: no translation for {m!r}", file=sys.stderr)
    return len(missing)


if __name__ == "__main__":
    top = Path(__file__).resolve().parent.parent
    files = [top / "src/publish/core/translations/kelvo_publish_zh_TW.ts",
             top / "src/publish/ui/translations/kelvo_publish_ui_zh_TW.ts",
             top / "src/sitegen/ui/translations/kelvo_sitegen_ui_zh_TW.ts",
             top / "src/sitegen/translations/kelvo_sitegen_zh_TW.ts"]
    sys.exit(1 if sum(fill(f) for f in files) else 0)
