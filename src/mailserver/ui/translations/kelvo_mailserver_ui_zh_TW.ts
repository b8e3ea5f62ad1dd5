<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TfrmMailSettings</name>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="18"/>
        <source>Mail Server Settings</source>
        <translation>郵件伺服器設定</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="21"/>
        <source>Mail Delivery Method</source>
        <translation>郵件傳送方式</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="26"/>
        <source>Use direct connection (default)</source>
        <translation>使用直接連線（預設）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="28"/>
        <source>Use a Smart Host (ISP&apos;s Mail server)</source>
        <translation>使用轉送主機（ISP 的郵件伺服器）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="38"/>
        <source>This method will allow you to send mail without specifing a mail server name. </source>
        <translation>此方式讓您不必指定郵件伺服器名稱即可寄送郵件。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="40"/>
        <source>Windows 95 users will need to specify a DNS server name in the box below.</source>
        <translation>Windows 95 使用者必須在下方方塊中指定 DNS 伺服器名稱。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="41"/>
        <source>Windows 98, ME, NT and 2000 users do not need to specify a DNS server name unless there are problems sending email.</source>
        <translation>Windows 98、ME、NT 及 2000 使用者除非寄送電子郵件時發生問題，否則不需指定 DNS 伺服器名稱。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="46"/>
        <source>This method will allow you to send emails using your ISP&apos;s mail server. This method is faster than the direct connection method however it requires that you specify a mail server name in the box below.</source>
        <translation>此方式會使用您 ISP 的郵件伺服器寄送電子郵件。此方式比直接連線方式快，但您必須在下方方塊中指定郵件伺服器名稱。</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="56"/>
        <source>DNS Server Name (optional)</source>
        <translation>DNS 伺服器名稱（選填）</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="58"/>
        <source>Mail server name</source>
        <translation>郵件伺服器名稱</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="75"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="78"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../TfrmMailSettings.cpp" line="155"/>
        <source>The mail server settings could not be saved.</source>
        <translation>無法儲存郵件伺服器設定。</translation>
    </message>
</context>
</TS>
