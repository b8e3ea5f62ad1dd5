<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TOrderCommands</name>
    <message>
        <location filename="../TOrderCommands.cpp" line="46"/>
        <location filename="../TOrderCommands.cpp" line="60"/>
        <source>%1 needs a value.</source>
        <translation>%1 需要一個值。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="52"/>
        <source>%1 is given twice.</source>
        <translation>%1 重複指定。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="72"/>
        <source>Unknown option %1.</source>
        <translation>不明的選項 %1。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="73"/>
        <source>Wrong number of arguments.</source>
        <translation>參數數目不正確。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="85"/>
        <source>Usage: TallyCustMngmt %1</source>
        <translation>用法：TallyCustMngmt %1</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="92"/>
        <source>The account file &apos;%1&apos; does not exist.</source>
        <translation>帳戶檔案「%1」不存在。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="111"/>
        <source>--registration-id is required.</source>
        <translation>必須指定 --registration-id。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="122"/>
        <source>Unknown language identifier: %1</source>
        <translation>不明的語言識別碼：%1</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="130"/>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="147"/>
        <source>--user is required.</source>
        <translation>必須指定 --user。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="180"/>
        <source>Unknown status %1.</source>
        <translation>不明的狀態 %1。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="247"/>
        <source>Give either --html FILE or --pdf FILE.</source>
        <translation>請指定 --html FILE 或 --pdf FILE 其中之一。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="250"/>
        <source>ORDER must be an order number.</source>
        <translation>ORDER 必須是訂單編號。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="272"/>
        <source>--group needs a group identifier.</source>
        <translation>--group 需要群組編號。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="306"/>
        <source>--subject and --body are required.</source>
        <translation>必須指定 --subject 與 --body。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="308"/>
        <source>You must enter a template name!</source>
        <translation>您必須輸入範本名稱！</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="311"/>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="351"/>
        <source>%1 needs an identifier.</source>
        <translation>%1 需要編號。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="367"/>
        <source>--template needs a template identifier.</source>
        <translation>--template 需要範本編號。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="369"/>
        <source>Please Select a recipient before sending this email</source>
        <translation>傳送此郵件前請先選取收件者</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="392"/>
        <source>--list must be sent, outbox or failed.</source>
        <translation>--list 必須是 sent、outbox 或 failed。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="409"/>
        <source>Creates a customer-management account NAME.ord with its order tables in FOLDER and prints its path. Standard input: the account password, then its confirmation (at least 6 letters and digits).</source>
        <translation>在 FOLDER 中建立客戶管理帳戶 NAME.ord 及其訂單資料表，並印出其路徑。標準輸入：帳戶密碼，然後是確認密碼（至少 6 個英文字母與數字）。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="413"/>
        <source>Downloads the orders waiting on the hosting server into the account, printing the progress and the outcome. Standard input: the account password, then the password of USER on the hosting server.</source>
        <translation>將主機伺服器上等待中的訂單下載到帳戶中，並印出進度與結果。標準輸入：帳戶密碼，然後是 USER 在主機伺服器上的密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="417"/>
        <source>Prints the account&apos;s orders, one line each: number, date, status, customer and total, separated by tabs. Standard input: the account password.</source>
        <translation>印出帳戶的訂單，每筆一行：編號、日期、狀態、客戶與總計，以定位字元分隔。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="421"/>
        <source>Writes the report of order ORDER as an HTML page or a PDF file. Standard input: the account password.</source>
        <translation>將訂單 ORDER 的報表寫成 HTML 網頁或 PDF 檔案。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="424"/>
        <source>Prints the customers (of one group with --group), one line each: identifier, name and e-mail address, separated by tabs. Standard input: the account password.</source>
        <translation>列出客戶（使用 --group 時為該群組的成員），每行一位：編號、名稱與電子郵件地址，以定位字元分隔。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="428"/>
        <source>Prints the customer groups, one line each: identifier, name, parent group (0: none) and number of members. Standard input: the account password.</source>
        <translation>列出客戶群組，每行一個：編號、名稱、上層群組（0：無）與成員數。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="432"/>
        <source>Adds an e-mail template NAME whose body is the HTML of FILE (UTF-8) and prints its identifier. Standard input: the account password.</source>
        <translation>新增名為 NAME 的電子郵件範本，內容為 FILE 的 HTML（UTF-8），並列出其編號。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="436"/>
        <source>Prints the e-mail templates, one line each: identifier, name and subject. Standard input: the account password.</source>
        <translation>列出電子郵件範本，每行一個：編號、名稱與主旨。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="440"/>
        <source>Hands a template to the mail server, one message per customer and per member of each group, and prints one line per message: customer, name, address, and &quot;queued&quot; or why it was not. Exit 1 when any was not queued. Standard input: the account password.</source>
        <translation>將範本交給郵件伺服器，每位客戶及每個群組的每位成員各一封，並每封列出一行：客戶、名稱、地址，以及「queued」或未排入佇列的原因。有任何一封未排入佇列時結束碼為 1。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="445"/>
        <source>Prints the messages of the mail log&apos;s list, one line each: file, subject, recipient and sender (and the reason for failed ones). Standard input: the account password.</source>
        <translation>列出郵件記錄清單中的郵件，每行一封：檔案、主旨、收件者與寄件者（失敗的郵件另加原因）。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="458"/>
        <source>Without a command TallyCustMngmt opens its main window, on the given account file if there is one.</source>
        <translation>未指定命令時，TallyCustMngmt 會開啟主視窗；若有指定帳戶檔案，則開啟該帳戶。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="460"/>
        <source>Commands (no window; secrets are read from standard input, one line each, in the order given):</source>
        <translation>命令（不開啟視窗；密碼依所列順序從標準輸入讀取，每行一個）：</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="463"/>
        <source>Shows the program&apos;s version.</source>
        <translation>顯示程式的版本。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="464"/>
        <source>Shows this text.</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="465"/>
        <source>Exit status: 0 done, 1 refused or failed (the reason on standard error), 2 wrong arguments.</source>
        <translation>結束狀態：0 完成，1 遭拒或失敗（原因輸出至標準錯誤），2 參數錯誤。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="476"/>
        <source>Unknown command %1; see TallyCustMngmt --help.</source>
        <translation>不明的命令 %1；請參閱 TallyCustMngmt --help。</translation>
    </message>
</context>
<context>
    <name>TfrmOrderMain</name>
    <message>
        <location filename="../main.cpp" line="49"/>
        <source>Kelvo Customer Management</source>
        <translation>Kelvo 客戶管理</translation>
    </message>
</context>
</TS>
