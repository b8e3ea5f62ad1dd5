<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TCatalogueSession</name>
    <message>
        <location filename="../core/TCatalogueSession.cpp" line="18"/>
        <source>An error occurred while opening this catalogue. <byte value="xd"/>
<byte value="xd"/>
Please ensure it is the correct version.</source>
        <translation>開啟此型錄時發生錯誤。<byte value="xd"/>
<byte value="xd"/>
請確認版本是否正確。</translation>
    </message>
    <message>
        <location filename="../core/TCatalogueSession.cpp" line="72"/>
        <source>The folder &apos;%1&apos; already holds a catalogue. Please choose another folder.</source>
        <translation>資料夾「%1」中已有型錄。請選擇其他資料夾。</translation>
    </message>
    <message>
        <location filename="../core/TCatalogueSession.cpp" line="99"/>
        <source>Product Catalogue</source>
        <translation>產品型錄</translation>
    </message>
    <message>
        <location filename="../core/TCatalogueSession.cpp" line="135"/>
        <source>An error occurred while opening catalogue file</source>
        <translation>開啟型錄檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../core/TCatalogueSession.cpp" line="155"/>
        <source>An error occurred while saving. Please ensure that there<byte value="xd"/>
is enought hard drive space and try again.</source>
        <translation>儲存時發生錯誤。請確認硬碟<byte value="xd"/>
有足夠的空間後再試一次。</translation>
    </message>
    <message>
        <source>Please click the Administration button and select a Theme first.</source>
        <translation>請先按「商店管理」按鈕並選擇佈景主題。</translation>
    </message>
    <message>
        <source>A shopping cart has not been selected. Please select one first from Administration</source>
        <translation>尚未選擇購物車。請先在「商店管理」中選擇購物車</translation>
    </message>
    <message>
        <source>Creating New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
</context>
<context>
    <name>TdmTables</name>
    <message>
        <location filename="../core/TdmTables.cpp" line="272"/>
        <source>Email Customer</source>
        <translation>以電子郵件通知客戶</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="272"/>
        <location filename="../core/TdmTables.cpp" line="275"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="272"/>
        <location filename="../core/TdmTables.cpp" line="275"/>
        <location filename="../core/TdmTables.cpp" line="278"/>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="275"/>
        <source>Email</source>
        <translation>以電子郵件通知 </translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="278"/>
        <source>Show a message</source>
        <translation>顯示訊息</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="280"/>
        <source>Display a web link.</source>
        <translation>顯示網頁連結。</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="280"/>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="332"/>
        <source>Required category name is either missing or not unique.</source>
        <translation>類別名稱未填寫或已經重複。</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="363"/>
        <source>A Product Name is required</source>
        <translation>必須輸入產品名稱</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="399"/>
        <source>This image already exists!</source>
        <translation>此圖片已經存在！</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="635"/>
        <source>Directory structure is too deep. Please build your catalogue in a folder <byte value="xd"/>
that is not so nested. Catalogue creation aborted</source>
        <translation>目錄結構太深。請將型錄建立在層次<byte value="xd"/>
較少的資料夾中。已中止建立型錄</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="695"/>
        <source>The data file &apos;%1&apos; could not be located.</source>
        <translation>找不到資料檔「%1」。</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="701"/>
        <source>Cannot create the folder &apos;%1&apos;</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="704"/>
        <source>The data file &apos;%1&apos; could not be read: %2</source>
        <translation>無法讀取資料檔「%1」：%2</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="710"/>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="710"/>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="711"/>
        <source>Show Cart</source>
        <translation>檢視購物車</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="722"/>
        <source>General Tax</source>
        <translation>一般稅</translation>
    </message>
    <message>
        <location filename="../core/TdmTables.cpp" line="726"/>
        <source>No Tax</source>
        <translation>免稅</translation>
    </message>
    <message>
        <source>You can only drop a product into a Product Category. Please try again.</source>
        <translation>產品只能放入產品類別，請再試一次。</translation>
    </message>
    <message>
        <source>There was an error deleting image. Please ensure</source>
        <translation>刪除圖片時發生錯誤。請確認</translation>
    </message>
    <message>
        <source>that the image isn&apos;t being used or set to read only</source>
        <translation>該圖片沒有被使用中，也沒有設為唯讀</translation>
    </message>
</context>
</TS>
