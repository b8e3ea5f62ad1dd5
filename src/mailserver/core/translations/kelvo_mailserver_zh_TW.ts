<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TChannel</name>
    <message>
        <location filename="../TMailExchangerResolver.cpp" line="41"/>
        <source>The name resolver cannot be started.</source>
        <translation>無法啟動名稱解析器。</translation>
    </message>
    <message>
        <location filename="../TMailExchangerResolver.cpp" line="51"/>
        <source>The name server %1 cannot be found.</source>
        <translation>找不到名稱伺服器 %1。</translation>
    </message>
    <message>
        <location filename="../TMailExchangerResolver.cpp" line="57"/>
        <source>The name server %1 cannot be used.</source>
        <translation>無法使用名稱伺服器 %1。</translation>
    </message>
</context>
<context>
    <name>TMailExchangerResolver</name>
    <message>
        <location filename="../TMailExchangerResolver.cpp" line="172"/>
        <source>The recipient has no domain.</source>
        <translation>收件者沒有網域。</translation>
    </message>
</context>
<context>
    <name>TMailSettings</name>
    <message>
        <location filename="../TMailSettings.cpp" line="209"/>
        <source>The mail server settings could not be saved.</source>
        <translation>無法儲存郵件伺服器設定。</translation>
    </message>
</context>
<context>
    <name>TSMTPAutomation</name>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="118"/>
        <source>The session bus cannot be reached: %1</source>
        <translation>無法連上工作階段匯流排：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="122"/>
        <source>The server object cannot be put on the session bus.</source>
        <translation>無法將伺服器物件放上工作階段匯流排。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="127"/>
        <source>Another mail server already serves %1 on this session bus.</source>
        <translation>此工作階段匯流排上已有另一個郵件伺服器提供 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="170"/>
        <location filename="../TSMTPAutomation.cpp" line="246"/>
        <source>No method %1 on the object %2.</source>
        <translation>物件 %2 沒有方法 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="203"/>
        <source>No object %1.</source>
        <translation>沒有物件 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="206"/>
        <source>The message object %1 belongs to another client.</source>
        <translation>郵件物件 %1 屬於另一個用戶端。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="227"/>
        <source>No interface %1.</source>
        <translation>沒有介面 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="235"/>
        <source>No property %1.</source>
        <translation>沒有屬性 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="241"/>
        <source>The property %1 takes a string.</source>
        <translation>屬性 %1 只接受字串。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="267"/>
        <source>The folder of %1 cannot be created.</source>
        <translation>無法建立 %1 所在的資料夾。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="278"/>
        <source>%1 cannot be removed.</source>
        <translation>無法移除 %1。</translation>
    </message>
</context>
<context>
    <name>TSMTPClient</name>
    <message>
        <location filename="../TSMTPClient.cpp" line="159"/>
        <source>The SMTP client cannot be started.</source>
        <translation>無法啟動 SMTP 用戶端。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="164"/>
        <source>The message has no recipient.</source>
        <translation>郵件沒有收件者。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="171"/>
        <source>The sender or the recipient contains a control character.</source>
        <translation>寄件者或收件者含有控制字元。</translation>
    </message>
</context>
<context>
    <name>TSMTPMessage</name>
    <message>
        <location filename="../TSMTPMessage.cpp" line="125"/>
        <source>The %1 of the message contains a line break or a NUL character.</source>
        <translation>郵件的 %1 含有換行字元或 NUL 字元。</translation>
    </message>
    <message>
        <location filename="../TSMTPMessage.cpp" line="128"/>
        <source>The DestinationPath of the message must name an absolute folder.</source>
        <translation>郵件的 DestinationPath 必須是絕對路徑的資料夾。</translation>
    </message>
    <message>
        <location filename="../TSMTPMessage.cpp" line="137"/>
        <source>The message could not be written to the queue folder %1: %2</source>
        <translation>無法將郵件寫入佇列資料夾 %1：%2</translation>
    </message>
    <message>
        <location filename="../TSMTPMessage.cpp" line="145"/>
        <source>the folder cannot be created</source>
        <translation>無法建立該資料夾</translation>
    </message>
    <message>
        <location filename="../TSMTPMessage.cpp" line="185"/>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <location filename="../TSMTPMessage.cpp" line="348"/>
        <source>the folder %1 cannot be created</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
</context>
<context>
    <name>TSMTPServerClient</name>
    <message>
        <location filename="../TSMTPServerClient.cpp" line="30"/>
        <source>The mail server cannot be reached.</source>
        <translation>無法連上郵件伺服器。</translation>
    </message>
    <message>
        <location filename="../TSMTPServerClient.cpp" line="42"/>
        <source>The session bus cannot be reached.</source>
        <translation>無法連上工作階段匯流排。</translation>
    </message>
</context>
<context>
    <name>TSMTPTransmissionThread</name>
    <message>
        <location filename="../TSMTPTransmissionThread.cpp" line="92"/>
        <source>The message has no recipient domain.</source>
        <translation>郵件的收件者沒有網域。</translation>
    </message>
    <message>
        <location filename="../TSMTPTransmissionThread.cpp" line="119"/>
        <source>The name server did not answer: %1</source>
        <translation>名稱伺服器沒有回應：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPTransmissionThread.cpp" line="125"/>
        <source>The recipient&apos;s domain has no mail server: %1</source>
        <translation>收件者的網域沒有郵件伺服器：%1</translation>
    </message>
</context>
<context>
    <name>TSecretStore</name>
    <message>
        <location filename="../TSecretStore.cpp" line="192"/>
        <source>The password could not be stored in %1: %2</source>
        <translation>無法將密碼儲存於 %1：%2</translation>
    </message>
    <message>
        <location filename="../TSecretStore.cpp" line="195"/>
        <source>the folder cannot be created</source>
        <translation>無法建立資料夾</translation>
    </message>
</context>
</TS>
