<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TApp</name>
    <message>
        <location filename="../TApp.cpp" line="104"/>
        <source>Existing Customers</source>
        <translation>現有客戶</translation>
    </message>
    <message>
        <location filename="../TApp.cpp" line="105"/>
        <source>Pre Sale Requests</source>
        <translation>售前詢問</translation>
    </message>
</context>
<context>
    <name>TCollection</name>
    <message>
        <location filename="../TCollection.cpp" line="109"/>
        <source>The item requested is out of bounds in the index</source>
        <translation>要求的項目超出索引範圍</translation>
    </message>
    <message>
        <location filename="../TCollectionOf.h" line="44"/>
        <source>The item requested is out of bounds in the keyset</source>
        <translation>要求的項目不在索引鍵集中</translation>
    </message>
</context>
<context>
    <name>TCustomerGroup</name>
    <message>
        <location filename="../TCustomerGroup.cpp" line="61"/>
        <source>Cannot delete this item, it is not empty, it has sub items</source>
        <translation>無法刪除此項目，它不是空的，其下還有子項目</translation>
    </message>
</context>
<context>
    <name>TItem</name>
    <message>
        <location filename="../TCollection.cpp" line="59"/>
        <location filename="../TItem.cpp" line="33"/>
        <source>Cannot connect to Project Data</source>
        <translation>無法連接專案資料</translation>
    </message>
    <message>
        <location filename="../TItem.cpp" line="19"/>
        <source>Record/Key deleted.</source>
        <translation>記錄已被刪除。</translation>
    </message>
    <message>
        <location filename="../TItem.cpp" line="108"/>
        <source>Cannot update Project in wrong state</source>
        <translation>狀態不正確，無法更新專案</translation>
    </message>
    <message>
        <location filename="../TItem.cpp" line="49"/>
        <location filename="../TItem.cpp" line="121"/>
        <source>Another row of this table is being edited.</source>
        <translation>此資料表的另一筆記錄正在編輯中。</translation>
    </message>
</context>
<context>
    <name>TMailLog</name>
    <message>
        <location filename="../TMailLog.cpp" line="22"/>
        <source>Communication with SMTP Server failed</source>
        <translation>與 SMTP 伺服器通訊失敗</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <location filename="../TMailSender.cpp" line="63"/>
        <source>The customer you have selected has an invalid email address</source>
        <translation>您選取的客戶電子郵件地址無效</translation>
    </message>
    <message>
        <location filename="../TMailSender.cpp" line="64"/>
        <source>not sent: the sending stopped before it</source>
        <translation>未傳送：傳送在此之前已停止</translation>
    </message>
    <message>
        <location filename="../TMailSender.cpp" line="96"/>
        <source>no longer exists</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <location filename="../TMailSender.cpp" line="117"/>
        <source>Group %1</source>
        <translation>群組 %1</translation>
    </message>
    <message>
        <location filename="../TMailSender.cpp" line="118"/>
        <source>Customer %1</source>
        <translation>客戶 %1</translation>
    </message>
    <message>
        <location filename="../TMailSender.cpp" line="136"/>
        <source>invalid email address</source>
        <translation>無效的電子郵件地址</translation>
    </message>
</context>
<context>
    <name>TOrder</name>
    <message>
        <location filename="../TOrder.cpp" line="17"/>
        <source>Incomplete</source>
        <translation>未完成</translation>
    </message>
    <message>
        <location filename="../TOrder.cpp" line="18"/>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../TOrder.cpp" line="33"/>
        <source>The number of a stored order cannot change.</source>
        <translation>已儲存訂單的編號無法變更。</translation>
    </message>
</context>
<context>
    <name>TOrderDatabase</name>
    <message>
        <location filename="../TOrderDatabase.cpp" line="22"/>
        <source>Table does not exist: %1</source>
        <translation>資料表不存在：%1</translation>
    </message>
    <message>
        <location filename="../TOrderDatabase.cpp" line="56"/>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <location filename="../TOrderDatabase.cpp" line="65"/>
        <source>Cannot connect to Project Data</source>
        <translation>無法連接專案資料</translation>
    </message>
</context>
<context>
    <name>TOrderDownload</name>
    <message>
        <location filename="../TOrderDownload.cpp" line="24"/>
        <source>There are no orders on the server</source>
        <translation>伺服器上沒有訂單</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="25"/>
        <source>All Orders successfully downloaded</source>
        <translation>所有訂單均已成功下載</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="26"/>
        <source>The download was cancelled.</source>
        <translation>已取消下載。</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="28"/>
        <source>Downloading Order %1 of %2</source>
        <translation>正在下載第 %1 筆訂單，共 %2 筆</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="54"/>
        <location filename="../TOrderDownload.cpp" line="56"/>
        <source>Error Retreiving Order </source>
        <translation>擷取訂單時發生錯誤 </translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="56"/>
        <source>the server answered with HTTP status %1.</source>
        <translation>伺服器回應 HTTP 狀態碼 %1。</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="70"/>
        <source>The server offered order %1 again after confirming it; the download has stopped.</source>
        <translation>伺服器在確認訂單 %1 之後再次提供此訂單；已停止下載。</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="76"/>
        <source>Order %1 was not stored: %2</source>
        <translation>訂單 %1 未儲存：%2</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="85"/>
        <source>Order %1 is stored but could not be confirmed: </source>
        <translation>訂單 %1 已儲存，但無法確認：</translation>
    </message>
    <message>
        <location filename="../TOrderDownload.cpp" line="88"/>
        <source>The server did not confirm order %1; it will be offered again.</source>
        <translation>伺服器未確認訂單 %1；下次下載時會再次提供。</translation>
    </message>
</context>
<context>
    <name>TOrderManagerSession</name>
    <message>
        <location filename="../TOrderManagerSession.cpp" line="33"/>
        <source>Kelvo Customer Management</source>
        <translation>Kelvo 客戶管理</translation>
    </message>
    <message>
        <location filename="../TOrderManagerSession.cpp" line="38"/>
        <source>An error occurred while saving. Please ensure that there<byte value="xd"/>
is enought hard drive space and try again.</source>
        <translation>儲存時發生錯誤。請確認<byte value="xd"/>
硬碟空間足夠後再試一次。</translation>
    </message>
    <message>
        <location filename="../TOrderManagerSession.cpp" line="69"/>
        <source>An error occurred while opening the order file %1: %2</source>
        <translation>開啟訂單檔案 %1 時發生錯誤：%2</translation>
    </message>
</context>
<context>
    <name>TOrderReply</name>
    <message>
        <location filename="../TOrderReply.cpp" line="53"/>
        <source>The server&apos;s reply has no %1 element.</source>
        <translation>伺服器的回覆中沒有 %1 元素。</translation>
    </message>
    <message>
        <location filename="../TOrderReply.cpp" line="54"/>
        <source>Order %1 was not stored: the server&apos;s reply has no %2 element.</source>
        <translation>訂單 %1 未儲存：伺服器的回覆中沒有 %2 元素。</translation>
    </message>
    <message>
        <location filename="../TOrderReply.cpp" line="59"/>
        <source>The server&apos;s reply holds &apos;%1&apos; in %2, which is not a number.</source>
        <translation>伺服器的回覆在 %2 中為「%1」，這不是數字。</translation>
    </message>
    <message>
        <location filename="../TOrderReply.cpp" line="61"/>
        <source>Order %1 was not stored: the server&apos;s reply holds &apos;%2&apos; in %3, which is not a number.</source>
        <translation>訂單 %1 未儲存：伺服器的回覆在 %3 中為「%2」，這不是數字。</translation>
    </message>
</context>
<context>
    <name>TOrderReport</name>
    <message>
        <location filename="../TOrderReport.cpp" line="26"/>
        <source>Order Report</source>
        <translation>訂單報表</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="27"/>
        <source>Order Number</source>
        <translation>訂單編號</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="28"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="29"/>
        <source>Customer Details</source>
        <translation>客戶詳細資料</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="30"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="31"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="32"/>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="33"/>
        <source>Fax</source>
        <translation>傳真</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="34"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="35"/>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="36"/>
        <source>State</source>
        <translation>州/省</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="37"/>
        <source>Zip / Post Code</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="38"/>
        <source>Country</source>
        <translation>國家</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="39"/>
        <source>Payment Method</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="40"/>
        <source>Product Code</source>
        <translation>產品代碼</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="41"/>
        <source>Product Name</source>
        <translation>產品名稱</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="42"/>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="43"/>
        <source>Tax Rate</source>
        <translation>稅率</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="44"/>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="45"/>
        <source>Sub Total</source>
        <translation>小計</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="46"/>
        <source>Freight</source>
        <translation>運費</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="47"/>
        <source>Inc. Tax</source>
        <translation>含稅</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="48"/>
        <source>Promotion</source>
        <translation>促銷</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="49"/>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <location filename="../TOrderReport.cpp" line="50"/>
        <source>Additional Instructions</source>
        <translation>附加指示</translation>
    </message>
</context>
<context>
    <name>TOrderTables</name>
    <message>
        <location filename="../TOrderTables.cpp" line="90"/>
        <source>There is no order table named %1</source>
        <translation>沒有名為 %1 的訂單資料表</translation>
    </message>
</context>
<context>
    <name>kelvo::Table</name>
    <message>
        <location filename="../TItem.cpp" line="70"/>
        <location filename="../TItem.cpp" line="99"/>
        <source>Field &apos;%1&apos; not found</source>
        <translation>找不到欄位「%1」</translation>
    </message>
</context>
</TS>
