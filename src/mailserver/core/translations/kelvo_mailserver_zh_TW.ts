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
        <location filename="../TMailSettings.cpp" line="236"/>
        <source>The mail server settings could not be saved.</source>
        <translation>無法儲存郵件伺服器設定。</translation>
    </message>
</context>
<context>
    <name>TSMTPAutomation</name>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="115"/>
        <source>The session bus cannot be reached: %1</source>
        <translation>無法連上工作階段匯流排：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="119"/>
        <source>The server object cannot be put on the session bus.</source>
        <translation>無法將伺服器物件放上工作階段匯流排。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="124"/>
        <source>Another mail server already serves %1 on this session bus.</source>
        <translation>此工作階段匯流排上已有另一個郵件伺服器提供 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="167"/>
        <location filename="../TSMTPAutomation.cpp" line="243"/>
        <source>No method %1 on the object %2.</source>
        <translation>物件 %2 沒有方法 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="200"/>
        <source>No object %1.</source>
        <translation>沒有物件 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="203"/>
        <source>The message object %1 belongs to another client.</source>
        <translation>郵件物件 %1 屬於另一個用戶端。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="224"/>
        <source>No interface %1.</source>
        <translation>沒有介面 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="232"/>
        <source>No property %1.</source>
        <translation>沒有屬性 %1。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="238"/>
        <source>The property %1 takes a string.</source>
        <translation>屬性 %1 只接受字串。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="264"/>
        <source>The folder of %1 cannot be created.</source>
        <translation>無法建立 %1 所在的資料夾。</translation>
    </message>
    <message>
        <location filename="../TSMTPAutomation.cpp" line="275"/>
        <source>%1 cannot be removed.</source>
        <translation>無法移除 %1。</translation>
    </message>
</context>
<context>
    <name>TSMTPClient</name>
    <message>
        <location filename="../TSMTPClient.cpp" line="176"/>
        <source>The server refused the greeting: %1</source>
        <translation>伺服器拒絕了問候：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="198"/>
        <source>The server offers no TLS: the login is not sent without it.</source>
        <translation>伺服器不提供 TLS：沒有 TLS 不會送出登入資料。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="224"/>
        <source>The server offers no login method this program knows (PLAIN, LOGIN).</source>
        <translation>伺服器不提供本程式支援的登入方式（PLAIN、LOGIN）。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="230"/>
        <source>The server refused the login: %1</source>
        <translation>伺服器拒絕了登入：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="251"/>
        <source>The server refused the connection: %1</source>
        <translation>伺服器拒絕了連線：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="263"/>
        <source>The server sent data ahead of the TLS handshake.</source>
        <translation>伺服器在 TLS 交握之前送出了資料。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="277"/>
        <source>The server refused STARTTLS: %1</source>
        <translation>伺服器拒絕了 STARTTLS：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="283"/>
        <source>The server does not offer STARTTLS, which the settings require.</source>
        <translation>伺服器不提供設定所要求的 STARTTLS。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="293"/>
        <source>The connection to the server failed.</source>
        <translation>與伺服器的連線失敗。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="341"/>
        <location filename="../TSMTPClient.cpp" line="357"/>
        <source>The server refused the sender: %1</source>
        <translation>伺服器拒絕了寄件者：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="342"/>
        <location filename="../TSMTPClient.cpp" line="363"/>
        <source>The server refused the recipient: %1</source>
        <translation>伺服器拒絕了收件者：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="348"/>
        <location filename="../TSMTPClient.cpp" line="369"/>
        <location filename="../TSMTPClient.cpp" line="379"/>
        <source>The server refused the message: %1</source>
        <translation>伺服器拒絕了郵件：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="391"/>
        <source>The message has no recipient.</source>
        <translation>郵件沒有收件者。</translation>
    </message>
    <message>
        <location filename="../TSMTPClient.cpp" line="398"/>
        <source>The sender or the recipient contains a control character.</source>
        <translation>寄件者或收件者含有控制字元。</translation>
    </message>
</context>
<context>
    <name>TSMTPConnection</name>
    <message>
        <location filename="../TSMTPConnection.cpp" line="117"/>
        <source>The delivery was broken off.</source>
        <translation>傳送已中斷。</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="179"/>
        <source>Looking up %1 took longer than %2 seconds.</source>
        <translation>查詢 %1 超過 %2 秒。</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="186"/>
        <source>Could not resolve the host %1: %2</source>
        <translation>無法解析主機 %1：%2</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="188"/>
        <source>no address</source>
        <translation>沒有位址</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="231"/>
        <source>no answer within %1 seconds</source>
        <translation>%1 秒內沒有回應</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="235"/>
        <source>Could not connect to %1 port %2: %3</source>
        <translation>無法連線到 %1 連接埠 %2：%3</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="243"/>
        <source>The server did not answer in time.</source>
        <translation>伺服器沒有及時回應。</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="251"/>
        <location filename="../TSMTPConnection.cpp" line="264"/>
        <location filename="../TSMTPConnection.cpp" line="275"/>
        <source>TLS cannot be started: %1</source>
        <translation>無法啟動 TLS：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="259"/>
        <source>The certificate authorities cannot be read (%1): %2</source>
        <translation>無法讀取憑證授權單位（%1）：%2</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="260"/>
        <source>the system&apos;s</source>
        <translation>系統的</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="289"/>
        <source>The server&apos;s certificate was not accepted: %1</source>
        <translation>伺服器的憑證未被接受：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="292"/>
        <source>The TLS handshake with the server failed: %1</source>
        <translation>與伺服器的 TLS 交握失敗：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="293"/>
        <source>the connection was closed</source>
        <translation>連線已關閉</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="314"/>
        <location filename="../TSMTPConnection.cpp" line="328"/>
        <location filename="../TSMTPConnection.cpp" line="335"/>
        <location filename="../TSMTPConnection.cpp" line="364"/>
        <location filename="../TSMTPConnection.cpp" line="374"/>
        <location filename="../TSMTPConnection.cpp" line="382"/>
        <source>The server closed the connection.</source>
        <translation>伺服器關閉了連線。</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="315"/>
        <location filename="../TSMTPConnection.cpp" line="329"/>
        <source>Sending to the server failed: %1</source>
        <translation>傳送到伺服器失敗：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="348"/>
        <location filename="../TSMTPConnection.cpp" line="401"/>
        <source>The server&apos;s reply is too long.</source>
        <translation>伺服器的回應太長。</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="365"/>
        <location filename="../TSMTPConnection.cpp" line="376"/>
        <source>Reading from the server failed: %1</source>
        <translation>讀取伺服器回應失敗：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPConnection.cpp" line="397"/>
        <source>The server&apos;s reply is not SMTP: %1</source>
        <translation>伺服器的回應不是 SMTP：%1</translation>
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
        <location filename="../TSMTPMessage.cpp" line="188"/>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <location filename="../TSMTPMessage.cpp" line="351"/>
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
        <location filename="../TSMTPTransmissionThread.cpp" line="91"/>
        <source>The message has no recipient domain.</source>
        <translation>郵件的收件者沒有網域。</translation>
    </message>
    <message>
        <location filename="../TSMTPTransmissionThread.cpp" line="118"/>
        <source>The name server did not answer: %1</source>
        <translation>名稱伺服器沒有回應：%1</translation>
    </message>
    <message>
        <location filename="../TSMTPTransmissionThread.cpp" line="124"/>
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
