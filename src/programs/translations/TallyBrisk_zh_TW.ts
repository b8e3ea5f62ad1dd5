<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>THeadlessCommands</name>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="27"/>
        <source>Unknown language identifier: %1</source>
        <translation>未知的語言識別碼：%1</translation>
    </message>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="35"/>
        <source>Usage: TallyBrisk --new-catalogue FOLDER NAME [--language LCID]</source>
        <translation>用法：TallyBrisk --new-catalogue 資料夾 名稱 [--language LCID]</translation>
    </message>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="62"/>
        <source>Creates a new catalogue NAME.tally in FOLDER, as the New Catalogue command does, and prints its path.</source>
        <translation>如同「新增型錄」指令，在資料夾中建立新型錄 名稱.tally，並印出其路徑。</translation>
    </message>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="79"/>
        <source>Without a command TallyBrisk opens its catalogue window, on the given catalogue file if there is one.</source>
        <translation>未指定指令時，TallyBrisk 會開啟型錄視窗；若有指定型錄檔則開啟該型錄。</translation>
    </message>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="83"/>
        <source>Commands (no window):</source>
        <translation>指令（不開視窗）：</translation>
    </message>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="85"/>
        <source>Shows this text.</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="91"/>
        <source>Unknown command %1; see TallyBrisk --help.</source>
        <translation>未知的指令 %1；請參閱 TallyBrisk --help。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>TallyBrisk needs a display for its catalogue window. Without one, use its commands:</source>
        <translation>TallyBrisk 的型錄視窗需要顯示器。沒有顯示器時，請使用以下指令：</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TallyBrisk/main.cpp" line="54"/>
        <source>The catalogue window is not part of this build.</source>
        <translation>此版本不含型錄視窗。</translation>
    </message>
</context>
<context>
    <name>TfrmNewCatalogue</name>
    <message>
        <location filename="../TallyBrisk/THeadlessCommands.cpp" line="42"/>
        <source>Error creating directory &apos;%1&apos;</source>
        <translation>建立資料夾「%1」時發生錯誤</translation>
    </message>
</context>
</TS>
