<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TfrmSelectFilenameEditor2</name>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="71"/>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="93"/>
        <source>Editor Location</source>
        <translation>編輯器位置</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="74"/>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="90"/>
        <source>Editor Details</source>
        <translation>編輯器詳細資料</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="91"/>
        <source>Enter your editor&apos;s details</source>
        <translation>請輸入編輯器的詳細資料</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="92"/>
        <source>Name of Editor</source>
        <translation>編輯器名稱</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="94"/>
        <source>&amp;Browse</source>
        <translation>瀏覽(&amp;B)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="95"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectFilenameEditor2.cpp" line="96"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmSelectWhichEditor2</name>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="110"/>
        <source>The editor could not be stored in your settings.</source>
        <translation>無法將編輯器存入您的設定。</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="141"/>
        <source>Select Editor</source>
        <translation>選擇編輯器</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="142"/>
        <source>Select the editor that you wish to use to modify your web pages.</source>
        <translation>請選擇您要用來修改網頁的編輯器。</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="143"/>
        <source>Always use this editor to edit html files</source>
        <translation>一律使用此編輯器編輯 HTML 檔案</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="144"/>
        <source>&amp;Add a new editor...</source>
        <translation>加入新的編輯器(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="145"/>
        <source>&amp;Delete editor</source>
        <translation>刪除編輯器(&amp;D)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="146"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../ui/TfrmSelectWhichEditor2.cpp" line="147"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmWaitforEditor2</name>
    <message>
        <location filename="../ui/TfrmWaitforEditor2.cpp" line="70"/>
        <source>Editing the page</source>
        <translation>正在編輯網頁</translation>
    </message>
    <message>
        <location filename="../ui/TfrmWaitforEditor2.cpp" line="71"/>
        <source>Editing the HTML file with an external editor</source>
        <translation>正在以外部編輯器編輯 HTML 檔案</translation>
    </message>
    <message>
        <location filename="../ui/TfrmWaitforEditor2.cpp" line="72"/>
        <source>Last Update Date</source>
        <translation>最後更新日期</translation>
    </message>
    <message>
        <location filename="../ui/TfrmWaitforEditor2.cpp" line="73"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location filename="../ui/TfrmWaitforEditor2.cpp" line="74"/>
        <source>&amp;Page has been edited and saved.</source>
        <translation>網頁已編輯並儲存(&amp;P)。</translation>
    </message>
</context>
</TS>
