<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>HeadlessSiteFiles</name>
    <message>
        <location filename="../HeadlessUpload.cpp" line="49"/>
        <source>The catalogue has no site folder yet; generate the site first.</source>
        <translation>此型錄尚無網站資料夾；請先產生網站。</translation>
    </message>
</context>
<context>
    <name>HeadlessUpload</name>
    <message>
        <location filename="../HeadlessUpload.cpp" line="32"/>
        <source>Lists the site folder, sends the new and changed files to the store&apos;s FTP account and removes the deleted ones, as Upload Now does; the FTP password is read from standard input when the catalogue holds none.</source>
        <translation>如同「立即上傳」，列出網站資料夾，將新增及變更的檔案傳送到商店的 FTP 帳號並移除已刪除的檔案；型錄未儲存 FTP 密碼時由標準輸入讀取。</translation>
    </message>
    <message>
        <location filename="../HeadlessUpload.cpp" line="41"/>
        <source>Usage: TallyBrisk %1</source>
        <translation>用法：TallyBrisk %1</translation>
    </message>
</context>
<context>
    <name>HeadlessUploadSettings</name>
    <message>
        <location filename="../HeadlessUploadSettings.cpp" line="51"/>
        <source>Sends store settings to the hosting server, as the Update Server buttons do: GROUPS is a comma list of company, freight, promotions, workflow, tax and cart, or &quot;changed&quot; for the groups changed since their last upload; the password is read from standard input.</source>
        <translation>如同「更新伺服器」按鈕，將商店設定傳送到主機伺服器：GROUPS 是以逗號分隔的 company、freight、promotions、workflow、tax 及 cart，或以「changed」表示上次上傳後有變更的群組；密碼由標準輸入讀取。</translation>
    </message>
    <message>
        <location filename="../HeadlessUploadSettings.cpp" line="82"/>
        <source>Usage: TallyBrisk %1</source>
        <translation>用法：TallyBrisk %1</translation>
    </message>
    <message>
        <location filename="../HeadlessUploadSettings.cpp" line="91"/>
        <source>No group of settings is marked as changed.</source>
        <translation>沒有任何設定群組標示為已變更。</translation>
    </message>
</context>
<context>
    <name>TBrantleFTP</name>
    <message>
        <location filename="../TBrantleFTP.cpp" line="13"/>
        <source>Upload New</source>
        <translation>上傳新檔</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="14"/>
        <source>Update Old</source>
        <translation>更新舊檔</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="15"/>
        <source>Remove File</source>
        <translation>移除檔案</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="23"/>
        <source>Pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="24"/>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="25"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="26"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="27"/>
        <source>Created</source>
        <translation>已建立</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="34"/>
        <source>Processes to the server have completed</source>
        <translation>伺服器的處理已完成</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="35"/>
        <source>The upload did not complete.</source>
        <translation>上傳未完成。</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="36"/>
        <location filename="../TBrantleFTP.cpp" line="188"/>
        <location filename="../TBrantleFTP.cpp" line="200"/>
        <location filename="../TBrantleFTP.cpp" line="298"/>
        <location filename="../TBrantleFTP.cpp" line="320"/>
        <location filename="../TFtpClient.cpp" line="187"/>
        <location filename="../TFtpClient.cpp" line="201"/>
        <location filename="../TFtpClient.cpp" line="229"/>
        <source>Upload has been aborted</source>
        <translation>上傳已中止</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="39"/>
        <source>Sent: %1, removed: %2, failed: %3, skipped: %4.</source>
        <translation>已傳送：%1，已移除：%2，失敗：%3，略過：%4。</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="63"/>
        <source>The file name is not allowed</source>
        <translation>不允許此檔案名稱</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="171"/>
        <source>Connecting to %1</source>
        <translation>正在連線到 %1</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="175"/>
        <location filename="../TBrantleFTP.cpp" line="192"/>
        <source>No connection</source>
        <translation>沒有連線</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="179"/>
        <location filename="../TBrantleFTP.cpp" line="180"/>
        <source>Connected to %1</source>
        <translation>已連線到 %1</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="189"/>
        <source>Disconnecting from %1</source>
        <translation>正在中斷與 %1 的連線</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="191"/>
        <source>Disconnected from %1</source>
        <translation>已中斷與 %1 的連線</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="231"/>
        <location filename="../TBrantleFTP.cpp" line="232"/>
        <source>Change Directory %1</source>
        <translation>切換目錄 %1</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="242"/>
        <location filename="../TBrantleFTP.cpp" line="315"/>
        <source>Error deleting %1</source>
        <translation>刪除 %1 時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="249"/>
        <source>Error creating directory %1</source>
        <translation>建立目錄 %1 時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="251"/>
        <location filename="../TBrantleFTP.cpp" line="295"/>
        <location filename="../TBrantleFTP.cpp" line="317"/>
        <source>No error description available</source>
        <translation>沒有錯誤說明</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="258"/>
        <source>Up Directory to</source>
        <translation>回到上層目錄</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="268"/>
        <source>Error putting %1 to %2: local file not found</source>
        <translation>將 %1 傳送到 %2 時發生錯誤：找不到本機檔案</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="269"/>
        <location filename="../TFtpClient.cpp" line="276"/>
        <source>local file not found</source>
        <translation>找不到本機檔案</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="273"/>
        <source>The file lies outside the site folder</source>
        <translation>檔案位於網站資料夾之外</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="280"/>
        <location filename="../TBrantleFTP.cpp" line="281"/>
        <source>Uploading %1</source>
        <translation>正在上傳 %1</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="292"/>
        <source>Error putting %1 to %2</source>
        <translation>將 %1 傳送到 %2 時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TBrantleFTP.cpp" line="304"/>
        <source>Removing %1</source>
        <translation>正在移除 %1</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="182"/>
        <source>Internal WININET error</source>
        <translation>網路元件內部錯誤</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="192"/>
        <location filename="../TFtpClient.cpp" line="210"/>
        <source>Unable to resolve host name &apos;%1&apos;</source>
        <translation>無法解析主機名稱「%1」</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="211"/>
        <source>Connection to %1 timed out</source>
        <translation>連線到 %1 逾時</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="213"/>
        <source>Bad user name: &apos;%1&apos; connecting to %2</source>
        <translation>連線到 %2 時使用者名稱錯誤：「%1」</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="214"/>
        <source>Bad password connecting to %1</source>
        <translation>連線到 %1 時密碼錯誤</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="219"/>
        <source>Unable to connect to %1</source>
        <translation>無法連線到 %1</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="221"/>
        <source>%1 does not offer an encrypted connection (AUTH TLS). Plain FTP is used only when it is allowed for this account.</source>
        <translation>%1 不提供加密連線 (AUTH TLS)。只有此帳號允許時才會使用未加密的 FTP。</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="228"/>
        <source>The security certificate of %1 could not be verified: %2</source>
        <translation>無法驗證 %1 的安全性憑證：%2</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="231"/>
        <source>General Connection Error to %1</source>
        <translation>連線到 %1 時發生一般連線錯誤</translation>
    </message>
    <message>
        <location filename="../TFtpClient.cpp" line="258"/>
        <source>Unable to change to the web folder %1 on %2</source>
        <translation>無法切換到 %2 上的網站資料夾 %1</translation>
    </message>
</context>
<context>
    <name>TUploadServerData</name>
    <message>
        <location filename="../TServerGroups.cpp" line="79"/>
        <source>There was a problem uploading the Company Information for the following reason:</source>
        <translation>上傳公司資料時發生問題，原因如下：</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="83"/>
        <source>There was a problem uploading the Freight Information for the following reason:</source>
        <translation>上傳運費資料時發生問題，原因如下：</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="87"/>
        <source>There was a problem uploading the Promotions List for the following reason:</source>
        <translation>上傳促銷清單時發生問題，原因如下：</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="91"/>
        <source>There was a problem uploading the Workflow Information for the following reason:</source>
        <translation>上傳工作流程資料時發生問題，原因如下：</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="95"/>
        <source>There was a problem uploading the Taxes List for the following reason:</source>
        <translation>上傳稅率清單時發生問題，原因如下：</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="98"/>
        <source>There was a problem uploading the Shopping Cart Information for the following reason:</source>
        <translation>上傳購物車資料時發生問題，原因如下：</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="22"/>
        <source>Out Of Handles.</source>
        <translation>控制代碼不足。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="23"/>
        <source>Internet Timeout.</source>
        <translation>網際網路逾時。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="24"/>
        <source>Internet Extended Error.</source>
        <translation>網際網路延伸錯誤。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="25"/>
        <source>Internet Internal Error.</source>
        <translation>網際網路內部錯誤。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="26"/>
        <source>Internet Invalid Url.</source>
        <translation>網際網路網址無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="27"/>
        <source>Internet Unrecognized Scheme.</source>
        <translation>網際網路無法辨識的通訊協定。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="28"/>
        <source>Internet Name Not Resolved.</source>
        <translation>網際網路無法解析名稱。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="29"/>
        <source>Internet Protocol Not Found.</source>
        <translation>網際網路找不到通訊協定。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="30"/>
        <source>Internet Invalid Option.</source>
        <translation>網際網路選項無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="31"/>
        <source>Internet Bad Option Length.</source>
        <translation>網際網路選項長度錯誤。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="32"/>
        <source>Internet Option Not Settable.</source>
        <translation>網際網路選項無法設定。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="33"/>
        <source>Internet Shutdown.</source>
        <translation>網際網路已關閉。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="34"/>
        <source>Internet Incorrect User Name.</source>
        <translation>網際網路使用者名稱不正確。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="35"/>
        <source>Internet Incorrect Password.</source>
        <translation>網際網路密碼不正確。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="36"/>
        <source>Internet Login Failure.</source>
        <translation>網際網路登入失敗。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="37"/>
        <source>Internet Invalid Operation.</source>
        <translation>網際網路操作無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="38"/>
        <source>Internet Operation Cancelled.</source>
        <translation>網際網路操作已取消。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="39"/>
        <source>Internet Incorrect Handle Type.</source>
        <translation>網際網路控制代碼類型不正確。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="40"/>
        <source>Internet Incorrect Handle State.</source>
        <translation>網際網路控制代碼狀態不正確。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="41"/>
        <source>Internet Not Proxy Request.</source>
        <translation>網際網路不是 Proxy 要求。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="42"/>
        <source>Internet Registry Value Not Found.</source>
        <translation>網際網路找不到登錄值。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="43"/>
        <source>Internet Bad Registry Parameter.</source>
        <translation>網際網路登錄參數錯誤。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="44"/>
        <source>Internet No Direct Access.</source>
        <translation>網際網路無法直接存取。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="45"/>
        <source>Internet No Context.</source>
        <translation>網際網路沒有內容。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="46"/>
        <source>Internet No Callback.</source>
        <translation>網際網路沒有回呼。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="47"/>
        <source>Internet Request Pending.</source>
        <translation>網際網路要求擱置中。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="48"/>
        <source>Internet Incorrect Format.</source>
        <translation>網際網路格式不正確。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="49"/>
        <source>Internet Item Not Found.</source>
        <translation>網際網路找不到項目。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="50"/>
        <source>Internet Cannot Connect.</source>
        <translation>網際網路無法連線。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="51"/>
        <source>Internet Connection Aborted.</source>
        <translation>網際網路連線已中止。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="52"/>
        <source>Internet Connection Reset.</source>
        <translation>網際網路連線已重設。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="53"/>
        <source>Internet Force Retry.</source>
        <translation>網際網路強制重試。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="54"/>
        <source>Internet Invalid Proxy Request.</source>
        <translation>網際網路 Proxy 要求無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="55"/>
        <source>Internet Need Ui.</source>
        <translation>網際網路需要使用者介面。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="56"/>
        <source>Internet Handle Exists.</source>
        <translation>網際網路控制代碼已存在。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="57"/>
        <source>The security Certificate has an invalid name - i.e. it&apos;s not the same name as the web site&apos;s one. Check the SecurityFlags property.</source>
        <translation>安全性憑證的名稱無效，也就是與網站的名稱不同。請檢查 SecurityFlags 屬性。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="60"/>
        <source>Internet Sec Cert Cn Invalid.</source>
        <translation>網際網路安全性憑證名稱無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="61"/>
        <source>Internet Http To Https On Redir.</source>
        <translation>網際網路重新導向時由 HTTP 轉為 HTTPS。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="62"/>
        <source>Internet Https To Http On Redir.</source>
        <translation>網際網路重新導向時由 HTTPS 轉為 HTTP。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="63"/>
        <source>Internet Mixed Security.</source>
        <translation>網際網路混合安全性。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="64"/>
        <source>Internet Chg Post Is Non Secure.</source>
        <translation>網際網路變更後的傳送不安全。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="65"/>
        <source>Internet Post Is Non Secure.</source>
        <translation>網際網路傳送不安全。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="66"/>
        <source>Internet Client Auth Cert Needed.</source>
        <translation>網際網路需要用戶端驗證憑證。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="67"/>
        <source>Internet Invalid Ca.</source>
        <translation>網際網路憑證授權單位無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="68"/>
        <source>Internet Client Auth Not Setup.</source>
        <translation>網際網路未設定用戶端驗證。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="69"/>
        <source>Internet Async Thread Failed.</source>
        <translation>網際網路非同步執行緒失敗。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="70"/>
        <source>Internet Redirect Scheme Change.</source>
        <translation>網際網路重新導向變更通訊協定。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="71"/>
        <source>Internet Dialog Pending.</source>
        <translation>網際網路對話方塊擱置中。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="72"/>
        <source>Internet Retry Dialog.</source>
        <translation>網際網路重試對話方塊。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="73"/>
        <source>Internet Https Http Submit Redir.</source>
        <translation>網際網路 HTTPS 至 HTTP 提交重新導向。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="74"/>
        <source>Internet Insert Cdrom.</source>
        <translation>網際網路請插入光碟。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="75"/>
        <source>Ftp Transfer In Progress.</source>
        <translation>FTP 傳輸進行中。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="76"/>
        <source>Ftp Dropped.</source>
        <translation>FTP 連線中斷。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="77"/>
        <source>Ftp No Passive Mode.</source>
        <translation>FTP 沒有被動模式。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="78"/>
        <source>Http Header Not Found.</source>
        <translation>找不到 HTTP 標頭。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="79"/>
        <source>Http Downlevel Server.</source>
        <translation>HTTP 舊版伺服器。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="80"/>
        <source>Http Invalid Server Response.</source>
        <translation>HTTP 伺服器回應無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="81"/>
        <source>Http Invalid Header.</source>
        <translation>HTTP 標頭無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="82"/>
        <source>Http Invalid Query Request.</source>
        <translation>HTTP 查詢要求無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="83"/>
        <source>Http Header Already Exists.</source>
        <translation>HTTP 標頭已存在。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="84"/>
        <source>Http Redirect Failed.</source>
        <translation>HTTP 重新導向失敗。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="85"/>
        <source>Internet Security Channel Error.</source>
        <translation>網際網路安全通道錯誤。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="86"/>
        <source>Internet Unable To Cache File.</source>
        <translation>網際網路無法快取檔案。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="87"/>
        <source>Internet Tcpip Not Installed.</source>
        <translation>網際網路未安裝 TCP/IP。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="88"/>
        <source>Http Not Redirected.</source>
        <translation>HTTP 未重新導向。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="89"/>
        <source>Http Cookie Needs Confirmation.</source>
        <translation>HTTP Cookie 需要確認。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="90"/>
        <source>Http Cookie Declined.</source>
        <translation>HTTP Cookie 被拒絕。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="91"/>
        <source>Internet Disconnected.</source>
        <translation>網際網路已中斷連線。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="92"/>
        <source>Internet Server Unreachable.</source>
        <translation>網際網路無法連到伺服器。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="93"/>
        <source>Internet Proxy Server Unreachable.</source>
        <translation>網際網路無法連到 Proxy 伺服器。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="94"/>
        <source>Internet Bad Auto Proxy Script.</source>
        <translation>網際網路自動 Proxy 指令碼錯誤。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="95"/>
        <source>Internet Unable To Download Script.</source>
        <translation>網際網路無法下載指令碼。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="96"/>
        <source>Http Redirect Needs Confirmation.</source>
        <translation>HTTP 重新導向需要確認。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="97"/>
        <source>Internet Sec Invalid Cert.</source>
        <translation>網際網路安全性憑證無效。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="98"/>
        <source>Internet Sec Cert Revoked.</source>
        <translation>網際網路安全性憑證已撤銷。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="99"/>
        <source>Internet Failed Duetosecuritycheck.</source>
        <translation>網際網路因安全性檢查而失敗。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="131"/>
        <source>Unspecified Error: </source>
        <translation>未指定的錯誤：</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="192"/>
        <source>Server not found. Please reinstall Tallyshop.</source>
        <translation>找不到伺服器。請重新安裝 Tallyshop。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="192"/>
        <source>Defaulting to</source>
        <translation>改用預設值</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="197"/>
        <source>The server setting asks for plain HTTP to %1. Plain HTTP is used only for a server on this computer; nothing was sent.</source>
        <translation>伺服器設定要求以未加密的 HTTP 連到 %1。只有本機上的伺服器才會使用未加密的 HTTP；沒有傳送任何資料。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="267"/>
        <source>The upload was cancelled before every group was sent.</source>
        <translation>上傳在所有群組傳送完成前已取消。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="272"/>
        <source>Your update to your registration details has been completed successfully.</source>
        <translation>您的註冊資料已成功更新。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="274"/>
        <source>Please note that when ever you enter or modify any server property on your application</source>
        <translation>請注意，每當您在應用程式中輸入或修改任何伺服器屬性時，</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="275"/>
        <source>you will need to register your changes with the Tallyshop server.</source>
        <translation>都需要向 Tallyshop 伺服器登記您的變更。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="279"/>
        <source>Your server operation could not be completed.</source>
        <translation>您的伺服器作業無法完成。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="279"/>
        <source>Reason: </source>
        <translation>原因：</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="280"/>
        <source>Make sure that you are connected to the Internet when attempting to upload information to the Tallyshop secure server.</source>
        <translation>上傳資料到 Tallyshop 安全伺服器時，請確認您已連上網際網路。</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="283"/>
        <source>Possible Solution</source>
        <translation>可能的解決方法</translation>
    </message>
    <message>
        <location filename="../TUploadServerData.cpp" line="299"/>
        <source>Your information was successfully sent to the Tallyshop server.</source>
        <translation>您的資料已成功傳送到 Tallyshop 伺服器。</translation>
    </message>
</context>
<context>
    <name>TfrmBuildWebsite</name>
    <message>
        <location filename="../HeadlessUpload.cpp" line="56"/>
        <source>The required field %1 is empty</source>
        <translation>必填欄位 %1 是空的</translation>
    </message>
    <message>
        <location filename="../HeadlessUpload.cpp" line="61"/>
        <source>FTP Host</source>
        <translation>FTP 主機</translation>
    </message>
    <message>
        <location filename="../HeadlessUpload.cpp" line="62"/>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <location filename="../HeadlessUpload.cpp" line="64"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../HeadlessUpload.cpp" line="65"/>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <location filename="../HeadlessUpload.cpp" line="82"/>
        <source>There is no files which require processing. Please look at the<byte value="xd"/>
&apos;Manage Web Site Files&apos; page for details on the current status of your build directory.</source>
        <translation>沒有需要處理的檔案。請查看<byte value="xd"/>
「管理網站檔案」頁面，了解建立目錄目前的狀態。</translation>
    </message>
</context>
<context>
    <name>TfrmUploadProblem</name>
    <message>
        <location filename="../HeadlessUploadSettings.cpp" line="24"/>
        <source>A problem occurred while trying to send your details to the Tallyshop secure server.</source>
        <translation>傳送您的資料到 Tallyshop 安全伺服器時發生問題。</translation>
    </message>
</context>
<context>
    <name>TfrmUploadSteps</name>
    <message>
        <location filename="../TServerGroups.cpp" line="78"/>
        <source>Company Information</source>
        <translation>公司資料</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="82"/>
        <source>Freight Details</source>
        <translation>運費明細</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="86"/>
        <source>Promotion Information</source>
        <translation>促銷資料</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="90"/>
        <source>Workflow Details</source>
        <translation>工作流程明細</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="94"/>
        <source>Tax Information</source>
        <translation>稅務資料</translation>
    </message>
    <message>
        <location filename="../TServerGroups.cpp" line="97"/>
        <source>Shopping Cart</source>
        <translation>購物車</translation>
    </message>
</context>
</TS>
