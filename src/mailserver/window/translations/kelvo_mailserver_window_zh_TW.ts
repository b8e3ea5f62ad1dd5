<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../TAboutBox.cpp" line="14"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location filename="../TAboutBox.cpp" line="25"/>
        <source>Version - 1.0.1</source>
        <translation>版本 - 1.0.1</translation>
    </message>
    <message>
        <location filename="../TAboutBox.cpp" line="34"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmMainForm</name>
    <message>
        <location filename="../TfrmMainForm.cpp" line="40"/>
        <source>TallyMailer - Message Queue</source>
        <translation>TallyMailer - 郵件佇列</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="46"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="46"/>
        <source>To</source>
        <translation>收件者</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="46"/>
        <source>From</source>
        <translation>寄件者</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="61"/>
        <source>Show Message &amp;Queue</source>
        <translation>顯示郵件佇列(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="65"/>
        <location filename="../TfrmMainForm.cpp" line="70"/>
        <source>&amp;Mail Server Setup</source>
        <translation>郵件伺服器設定(&amp;M)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="66"/>
        <location filename="../TfrmMainForm.cpp" line="71"/>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="67"/>
        <location filename="../TfrmMainForm.cpp" line="72"/>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="68"/>
        <location filename="../TfrmMainForm.cpp" line="73"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="74"/>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="76"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location filename="../TfrmMainForm.cpp" line="83"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
</TS>
