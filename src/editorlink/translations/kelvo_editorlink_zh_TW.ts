<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TBrantleSelectHTMLEditor2</name>
    <message>
        <location filename="../core/TBrantleSelectHTMLEditor2.cpp" line="81"/>
        <source>Framesets can not be opened</source>
        <translation>無法開啟框架組</translation>
    </message>
    <message>
        <location filename="../core/TBrantleSelectHTMLEditor2.cpp" line="87"/>
        <source>An error occurred while opening the file</source>
        <translation>開啟檔案時發生錯誤</translation>
    </message>
</context>
<context>
    <name>THtmlCleanups</name>
    <message>
        <location filename="../core/THtmlCleanups.cpp" line="179"/>
        <source>Image was not copied</source>
        <translation>圖片未複製</translation>
    </message>
    <message>
        <location filename="../core/THtmlCleanups.cpp" line="179"/>
        <source>From: </source>
        <translation>來源：</translation>
    </message>
    <message>
        <location filename="../core/THtmlCleanups.cpp" line="180"/>
        <source>To: </source>
        <translation>目的地：</translation>
    </message>
</context>
<context>
    <name>THtmlPage</name>
    <message>
        <location filename="../core/THtmlPage.cpp" line="63"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>無法讀取檔案 %1：%2</translation>
    </message>
    <message>
        <location filename="../core/THtmlPage.cpp" line="128"/>
        <source>The character set %1 is not known.</source>
        <translation>無法辨識字元集 %1。</translation>
    </message>
    <message>
        <location filename="../core/THtmlPage.cpp" line="151"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>無法寫入檔案 %1：%2</translation>
    </message>
</context>
</TS>
