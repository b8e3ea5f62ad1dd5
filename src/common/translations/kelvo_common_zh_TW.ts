<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IsValidEmail</name>
    <message>
        <location filename="../EmailCheck.cpp" line="9"/>
        <source>&apos;%1&apos; is not a valid e-mail address.<byte value="xd"/>
A valid address looks like name@example.com</source>
        <translation>「%1」不是有效的電子郵件地址。<byte value="xd"/>
有效的地址格式如 name@example.com</translation>
    </message>
</context>
<context>
    <name>TAccountLogin</name>
    <message>
        <location filename="../account/TAccountLogin.cpp" line="13"/>
        <source>An error occurred while opening this catalogue. <byte value="xd"/>
<byte value="xd"/>
Please ensure it is the correct version.</source>
        <translation>開啟此型錄時發生錯誤。<byte value="xd"/>
<byte value="xd"/>
請確認版本是否正確。</translation>
    </message>
    <message>
        <location filename="../account/TAccountLogin.cpp" line="23"/>
        <source>Max number of password attempts - please contact Kelvo to access this account</source>
        <translation>已達密碼嘗試次數上限 - 請與 Kelvo 聯絡以存取此帳戶</translation>
    </message>
    <message>
        <location filename="../account/TAccountLogin.cpp" line="27"/>
        <source>The password is incorrect</source>
        <translation>密碼不正確</translation>
    </message>
</context>
<context>
    <name>TLanguages</name>
    <message>
        <location filename="../language/TLanguages.cpp" line="10"/>
        <location filename="../language/TLanguages.cpp" line="14"/>
        <location filename="../language/TLanguages.cpp" line="15"/>
        <location filename="../language/TLanguages.cpp" line="16"/>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <location filename="../language/TLanguages.cpp" line="11"/>
        <source>Chinese Traditional (Taiwan)</source>
        <translation>繁體中文（台灣）</translation>
    </message>
    <message>
        <location filename="../language/TLanguages.cpp" line="12"/>
        <source>Chinese Simple (PRC)</source>
        <translation>簡體中文（中國）</translation>
    </message>
    <message>
        <location filename="../language/TLanguages.cpp" line="13"/>
        <source>Chinese Traditional (HK)</source>
        <translation>繁體中文（香港）</translation>
    </message>
</context>
<context>
    <name>TNewAccount</name>
    <message>
        <location filename="../account/TNewAccount.cpp" line="33"/>
        <source>Please enter a valid password. Valid passwords<byte value="xd"/>
must be at least %1 characters long and only contain letters and numbers</source>
        <translation>請輸入有效的密碼。有效的密碼<byte value="xd"/>
至少須有 %1 個字元，且只能包含英文字母與數字</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="38"/>
        <source>The password was not confirmed correctly</source>
        <translation>密碼確認不正確</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="72"/>
        <source>Please enter a file name first</source>
        <translation>請先輸入檔案名稱</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="74"/>
        <source>Please enter a Registration ID</source>
        <translation>請輸入註冊編號</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="83"/>
        <source>The folder &apos;%1&apos; already holds a customer management account. Please choose another folder.</source>
        <translation>資料夾「%1」中已有客戶管理帳戶。請選擇其他資料夾。</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="88"/>
        <source>The account file &apos;%1&apos; already exists. Please choose another file name.</source>
        <translation>帳戶檔案「%1」已存在。請選擇其他檔案名稱。</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="93"/>
        <source>The data file &apos;%1&apos; could not be located.</source>
        <translation>找不到資料檔「%1」。</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="103"/>
        <source>Error creating directory &apos;%1&apos;</source>
        <translation>建立目錄「%1」時發生錯誤</translation>
    </message>
    <message>
        <location filename="../account/TNewAccount.cpp" line="112"/>
        <source>The data file &apos;%1&apos; could not be read: %2</source>
        <translation>無法讀取資料檔「%1」：%2</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../ZipArchive.cpp" line="34"/>
        <source>Unexpected entry &apos;%1&apos; in the archive</source>
        <translation>壓縮檔中有不應出現的項目「%1」</translation>
    </message>
    <message>
        <location filename="../ZipArchive.cpp" line="60"/>
        <location filename="../ZipArchive.cpp" line="83"/>
        <source>The archive &apos;%1&apos; cannot be created</source>
        <translation>無法建立壓縮檔「%1」</translation>
    </message>
</context>
<context>
    <name>kelvo::Table</name>
    <message>
        <location filename="../table/Table.cpp" line="105"/>
        <location filename="../table/Table.cpp" line="112"/>
        <location filename="../table/Table.cpp" line="538"/>
        <location filename="../table/Table.cpp" line="742"/>
        <location filename="../table/Table.cpp" line="946"/>
        <location filename="../table/Table.cpp" line="952"/>
        <location filename="../table/Table.cpp" line="963"/>
        <location filename="../table/TableFilter.cpp" line="79"/>
        <source>Field &apos;%1&apos; not found</source>
        <translation>找不到欄位「%1」</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="183"/>
        <source>Cannot perform this operation on an open dataset</source>
        <translation>資料集已開啟，無法執行此操作</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="200"/>
        <source>The table &apos;%1&apos; is locked by another program: %2</source>
        <translation>資料表「%1」已被其他程式鎖定：%2</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="203"/>
        <source>A required field has no value: %1</source>
        <translation>必填欄位沒有值：%1</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="205"/>
        <source>Key violation.</source>
        <translation>索引鍵重複。</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="214"/>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>資料集已關閉，無法執行此操作</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="256"/>
        <source>Table &apos;%1&apos; already exists</source>
        <translation>資料表「%1」已經存在</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="264"/>
        <source>Cannot create table &apos;%1&apos;: %2</source>
        <translation>無法建立資料表「%1」：%2</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="293"/>
        <location filename="../table/Table.cpp" line="319"/>
        <source>Table does not exist: %1</source>
        <translation>資料表不存在：%1</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="323"/>
        <source>Cannot open table &apos;%1&apos;: %2</source>
        <translation>無法開啟資料表「%1」：%2</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="821"/>
        <source>Field &apos;%1&apos; must have a value</source>
        <translation>欄位「%1」必須有值</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="912"/>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>資料集是空的，無法執行此操作</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="970"/>
        <source>Dataset not in edit or insert mode</source>
        <translation>資料集不在編輯或新增狀態</translation>
    </message>
    <message>
        <location filename="../table/Table.cpp" line="973"/>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>欄位「%1」不能修改</translation>
    </message>
    <message>
        <location filename="../table/TableValues.cpp" line="49"/>
        <source>&apos;%1&apos; is not a valid value for field &apos;%2&apos;</source>
        <translation>「%1」不是欄位「%2」的有效值</translation>
    </message>
    <message>
        <location filename="../table/TableValues.cpp" line="99"/>
        <source>%1 is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>%1 不是欄位「%2」的有效值。允許的範圍是 %3 到 %4</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not have the columns %2.</source>
        <translation>資料表「%1」缺少欄位 %2。</translation>
    </message>
</context>
<context>
    <name>kelvo::net::TFormPostClient</name>
    <message>
        <location filename="../net/TFormPostClient.cpp" line="87"/>
        <location filename="../net/TFormPostClient.cpp" line="183"/>
        <source>The transfer was cancelled.</source>
        <translation>已取消傳輸。</translation>
    </message>
    <message>
        <location filename="../net/TFormPostClient.cpp" line="92"/>
        <source>The Internet functions could not be started.</source>
        <translation>無法啟動網際網路功能。</translation>
    </message>
    <message>
        <location filename="../net/TFormPostClient.cpp" line="95"/>
        <source>The address &apos;%1&apos; is not an http or https address.</source>
        <translation>位址「%1」不是 http 或 https 位址。</translation>
    </message>
    <message>
        <location filename="../net/TFormPostClient.cpp" line="103"/>
        <source>The trusted certificate file &apos;%1&apos; could not be read.</source>
        <translation>無法讀取信任的憑證檔「%1」。</translation>
    </message>
</context>
</TS>
