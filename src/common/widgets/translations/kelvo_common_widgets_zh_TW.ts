<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TMessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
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
</TS>
