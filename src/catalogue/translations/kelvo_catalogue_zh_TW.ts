<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TdmTables</name>
    <message>
        <location filename="../core/TdmTables.cpp" line="271"/>
        <source>Email Customer</source>
        <translation>以電子郵件通知客戶</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="271"/>
        <location filename="../core/TdmTables.cpp" line="274"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="271"/>
        <location filename="../core/TdmTables.cpp" line="274"/>
        <location filename="../core/TdmTables.cpp" line="277"/>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="274"/>
        <source>Email</source>
        <translation>以電子郵件通知 </translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="277"/>
        <source>Show a message</source>
        <translation>顯示訊息</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="279"/>
        <source>Display a web link.</source>
        <translation>顯示網頁連結。</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="279"/>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="331"/>
        <source>Required category name is either missing or not unique.</source>
        <translation>類別名稱未填寫或已經重複。</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="362"/>
        <source>A Product Name is required</source>
        <translation>必須輸入產品名稱</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="398"/>
        <source>This image already exists!</source>
        <translation>此圖片已經存在！</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="634"/>
        <source>Directory structure is too deep. Please build your catalogue in a folder <byte value="xd"/>
that is not so nested. Catalogue creation aborted</source>
        <translation>目錄結構太深。請將型錄建立在層次<byte value="xd"/>
較少的資料夾中。已中止建立型錄</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="717"/>
        <source>Unexpected entry &apos;%1&apos; in the archive</source>
        <translation>壓縮檔中有不應出現的項目「%1」</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="742"/>
        <source>The data file &apos;%1&apos; could not be located.</source>
        <translation>找不到資料檔「%1」。</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="748"/>
        <source>Cannot create the folder &apos;%1&apos;</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="751"/>
        <source>The data file &apos;%1&apos; could not be read: %2</source>
        <translation>無法讀取資料檔「%1」：%2</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="757"/>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="757"/>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="758"/>
        <source>Show Cart</source>
        <translation>檢視購物車</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="769"/>
        <source>General Tax</source>
        <translation>一般稅</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="773"/>
        <source>No Tax</source>
        <translation>免稅</translation>
    </message>
</context>
</TS>
