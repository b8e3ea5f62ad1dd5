<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TfrmMailSettings</name>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="19"/>
        <source>Mail Server Settings</source>
        <translation>郵件伺服器設定</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="22"/>
        <source>Mail Delivery Method</source>
        <translation>郵件傳送方式</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="27"/>
        <source>Use direct connection (default)</source>
        <translation>使用直接連線（預設）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="29"/>
        <source>Use a Smart Host (ISP&apos;s Mail server)</source>
        <translation>使用轉送主機（ISP 的郵件伺服器）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="39"/>
        <source>This method will allow you to send mail without specifing a mail server name. </source>
        <translation>此方式讓您不必指定郵件伺服器名稱即可寄送郵件。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="41"/>
        <source>When the box below is empty, the name server of this computer is used.</source>
        <translation>下方方塊空白時，會使用這台電腦的名稱伺服器。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="42"/>
        <source>You do not need to specify a DNS server name unless there are problems sending email.</source>
        <translation>除非寄送電子郵件時發生問題，否則不需指定 DNS 伺服器名稱。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="47"/>
        <source>This method will allow you to send emails using your ISP&apos;s mail server. This method is faster than the direct connection method however it requires that you specify a mail server name in the box below.</source>
        <translation>此方式會使用您 ISP 的郵件伺服器寄送電子郵件。此方式比直接連線方式快，但您必須在下方方塊中指定郵件伺服器名稱。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="57"/>
        <source>DNS Server Name (optional)</source>
        <translation>DNS 伺服器名稱（選填）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="59"/>
        <source>Mail server name</source>
        <translation>郵件伺服器名稱</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="61"/>
        <source>smtp.example.com or smtp.example.com:587</source>
        <translation>smtp.example.com 或 smtp.example.com:587</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="64"/>
        <source>My mail server requires a login</source>
        <translation>我的郵件伺服器需要登入</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="71"/>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="73"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="75"/>
        <source>Without a port after the name, port 587 is used with a login and port 25 without. The password is sent only over an encrypted connection and is kept in the desktop&apos;s keyring (where none runs, in a file only you can read).</source>
        <translation>名稱後面未寫連接埠時，需要登入則使用連接埠 587，否則使用 25。密碼只會經由加密連線傳送，並保存在桌面的金鑰圈中（沒有金鑰圈時，保存在只有您能讀取的檔案中）。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="103"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="106"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="137"/>
        <source>(stored; type to change)</source>
        <translation>（已儲存；輸入即可變更）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="197"/>
        <source>Type the user name of the mail server&apos;s login.</source>
        <translation>請輸入郵件伺服器登入的使用者名稱。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="202"/>
        <source>Type the password of the mail server&apos;s login.</source>
        <translation>請輸入郵件伺服器登入的密碼。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="219"/>
        <source>The mail server settings could not be saved.</source>
        <translation>無法儲存郵件伺服器設定。</translation>
    </message>
</context>
</TS>
