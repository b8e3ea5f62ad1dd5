<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TMessageDlg</name>
    <message>
        <location filename="../TMessageDlg.cpp" line="51"/>
        <location filename="../TMessageDlg.cpp" line="56"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="33"/>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="34"/>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="10"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="11"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="12"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="32"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TMessageDlg.cpp" line="35"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmAccountPassword</name>
    <message>
        <location filename="../TfrmAccountPassword.cpp" line="62"/>
        <source>Kelvo Customer Management</source>
        <translation>Kelvo 客戶管理</translation>
    </message>
    <message>
        <location filename="../TfrmAccountPassword.cpp" line="63"/>
        <source>Please enter the account password</source>
        <translation>請輸入帳戶密碼</translation>
    </message>
    <message>
        <location filename="../TfrmAccountPassword.cpp" line="64"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmAccountPassword.cpp" line="65"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TPlatformCheck.cpp" line="18"/>
        <source>This application requires Internet Explorer %1 or above to be installed on your system.<byte value="xd"/>
Please install IE %2 from your CD or visit Microsoft&apos;s web site for the latest version.</source>
        <translation>本程式需要系統中安裝 Internet Explorer %1 或以上版本。<byte value="xd"/>
請從光碟安裝 IE %2，或造訪 Microsoft 網站取得最新版本。</translation>
    </message>
</context>
<context>
    <name>TfrmNewAccount</name>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="133"/>
        <location filename="../TfrmNewAccount.cpp" line="202"/>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="139"/>
        <source>Creating New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="139"/>
        <source>Folder Name</source>
        <translation>資料夾名稱</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="140"/>
        <location filename="../TfrmNewAccount.cpp" line="206"/>
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="145"/>
        <source>Error creating directory &apos;%1&apos;</source>
        <translation>建立目錄「%1」時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="201"/>
        <source>Kelvo Customer Management</source>
        <translation>Kelvo 客戶管理</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="201"/>
        <source>Create New Account</source>
        <translation>建立新帳戶</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="202"/>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="202"/>
        <source>Registration ID</source>
        <translation>註冊編號</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="202"/>
        <source>Business Name</source>
        <translation>公司名稱</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="203"/>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="203"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="203"/>
        <source>Confirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="205"/>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="207"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmNewAccount.cpp" line="208"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmOpenAccount</name>
    <message>
        <location filename="../TfrmOpenAccount.cpp" line="20"/>
        <source>Customer Management Files (*%1)</source>
        <translation>客戶管理檔案 (*%1)</translation>
    </message>
    <message>
        <location filename="../TfrmOpenAccount.cpp" line="26"/>
        <source>Please select an order file</source>
        <translation>請選擇訂單檔案</translation>
    </message>
</context>
</TS>
