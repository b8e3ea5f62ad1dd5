<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TOrderCommands</name>
    <message>
        <location filename="../TOrderCommands.cpp" line="30"/>
        <source>%1 needs a value.</source>
        <translation>%1 需要一個值。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="36"/>
        <source>%1 is given twice.</source>
        <translation>%1 重複指定。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="42"/>
        <source>Unknown option %1.</source>
        <translation>不明的選項 %1。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="43"/>
        <source>Wrong number of arguments.</source>
        <translation>參數數目不正確。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="55"/>
        <source>Usage: TallyCustMngmt %1</source>
        <translation>用法：TallyCustMngmt %1</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="62"/>
        <source>The account file &apos;%1&apos; does not exist.</source>
        <translation>帳戶檔案「%1」不存在。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="81"/>
        <source>--registration-id is required.</source>
        <translation>必須指定 --registration-id。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="92"/>
        <source>Unknown language identifier: %1</source>
        <translation>不明的語言識別碼：%1</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="100"/>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="117"/>
        <source>--user is required.</source>
        <translation>必須指定 --user。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="150"/>
        <source>Unknown status %1.</source>
        <translation>不明的狀態 %1。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="173"/>
        <source>Creates a customer-management account NAME.ord with its order tables in FOLDER and prints its path. Standard input: the account password, then its confirmation (at least 6 letters and digits).</source>
        <translation>在 FOLDER 中建立客戶管理帳戶 NAME.ord 及其訂單資料表，並印出其路徑。標準輸入：帳戶密碼，然後是確認密碼（至少 6 個英文字母與數字）。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="177"/>
        <source>Downloads the orders waiting on the hosting server into the account, printing the progress and the outcome. Standard input: the account password, then the password of USER on the hosting server.</source>
        <translation>將主機伺服器上等待中的訂單下載到帳戶中，並印出進度與結果。標準輸入：帳戶密碼，然後是 USER 在主機伺服器上的密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="181"/>
        <source>Prints the account&apos;s orders, one line each: number, date, status, customer and total, separated by tabs. Standard input: the account password.</source>
        <translation>印出帳戶的訂單，每筆一行：編號、日期、狀態、客戶與總計，以定位字元分隔。標準輸入：帳戶密碼。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="194"/>
        <source>Without a command TallyCustMngmt opens its main window, on the given account file if there is one.</source>
        <translation>未指定命令時，TallyCustMngmt 會開啟主視窗；若有指定帳戶檔案，則開啟該帳戶。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="196"/>
        <source>Commands (no window; secrets are read from standard input, one line each, in the order given):</source>
        <translation>命令（不開啟視窗；密碼依所列順序從標準輸入讀取，每行一個）：</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="199"/>
        <source>Shows this text.</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="200"/>
        <source>Exit status: 0 done, 1 refused or failed (the reason on standard error), 2 wrong arguments.</source>
        <translation>結束狀態：0 完成，1 遭拒或失敗（原因輸出至標準錯誤），2 參數錯誤。</translation>
    </message>
    <message>
        <location filename="../TOrderCommands.cpp" line="207"/>
        <source>Unknown command %1; see TallyCustMngmt --help.</source>
        <translation>不明的命令 %1；請參閱 TallyCustMngmt --help。</translation>
    </message>
</context>
<context>
    <name>TfrmOrderMain</name>
    <message>
        <location filename="../main.cpp" line="32"/>
        <source>Kelvo Customer Management</source>
        <translation>Kelvo 客戶管理</translation>
    </message>
</context>
</TS>
