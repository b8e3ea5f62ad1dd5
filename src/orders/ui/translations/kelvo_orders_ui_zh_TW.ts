<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TCustomersPage</name>
    <message>
        <location filename="../TCustomersPage.cpp" line="130"/>
        <source>Invalid Group Name</source>
        <translation>無效的群組名稱</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="146"/>
        <location filename="../TCustomersPage.cpp" line="386"/>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="147"/>
        <location filename="../TCustomersPage.cpp" line="387"/>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="148"/>
        <location filename="../TCustomersPage.cpp" line="388"/>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="156"/>
        <location filename="../TCustomersPage.cpp" line="389"/>
        <source>Add Customer</source>
        <translation>新增客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="157"/>
        <location filename="../TCustomersPage.cpp" line="390"/>
        <source>Edit Customer</source>
        <translation>編輯客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="159"/>
        <source>Remove Customer From Group</source>
        <translation>從群組中移除客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="160"/>
        <location filename="../TCustomersPage.cpp" line="391"/>
        <source>Delete Customer</source>
        <translation>刪除客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="188"/>
        <source>All Customers</source>
        <translation>所有客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="190"/>
        <source>Customer Groups</source>
        <translation>客戶群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="229"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="229"/>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="278"/>
        <location filename="../TCustomersPage.cpp" line="314"/>
        <source>Are you sure you want to delete this item?</source>
        <translation>您確定要刪除此項目嗎？</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="145"/>
        <location filename="../TCustomersPage.cpp" line="155"/>
        <location filename="../TCustomersPage.cpp" line="392"/>
        <source>Send Email</source>
        <translation>傳送電子郵件</translation>
    </message>
</context>
<context>
    <name>TEmailLogPage</name>
    <message>
        <location filename="../TEmailLogPage.cpp" line="46"/>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="48"/>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="132"/>
        <source>Resume Email Transmission</source>
        <translation>繼續傳送電子郵件</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="133"/>
        <source>Show Message</source>
        <translation>顯示郵件</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="134"/>
        <source>Delete Message</source>
        <translation>刪除郵件</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="135"/>
        <source>Sent Items</source>
        <translation>寄件備份</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="136"/>
        <source>Outbox</source>
        <translation>寄件匣</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="137"/>
        <source>Failed Items</source>
        <translation>失敗的郵件</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="139"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="139"/>
        <source>To</source>
        <translation>收件者</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="139"/>
        <source>From</source>
        <translation>寄件者</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="140"/>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
</context>
<context>
    <name>TGroupPanel</name>
    <message>
        <location filename="../TGroupPanel.cpp" line="39"/>
        <source>Drag a column header here to group by that column</source>
        <translation>將欄位標題拖曳到此處，即可依該欄位分組</translation>
    </message>
    <message>
        <location filename="../TGroupPanel.cpp" line="63"/>
        <source>Remove this grouping</source>
        <translation>移除此分組</translation>
    </message>
</context>
<context>
    <name>TGroupedRowsModel</name>
    <message>
        <location filename="../TGroupedRowsModel.cpp" line="238"/>
        <source>%1: %2 (%3)</source>
        <translation>%1：%2（%3）</translation>
    </message>
</context>
<context>
    <name>TOrderManagerPictures</name>
    <message>
        <location filename="../TOrderManagerPictures.cpp" line="47"/>
        <source>Your orders and customers, on your desktop</source>
        <translation>在您的桌面上管理訂單與客戶</translation>
    </message>
</context>
<context>
    <name>TOrdersPage</name>
    <message>
        <location filename="../TOrdersPage.cpp" line="150"/>
        <source>All Orders</source>
        <translation>所有訂單</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="150"/>
        <source>New Orders</source>
        <translation>新訂單</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="151"/>
        <source>Unprocessed Orders</source>
        <translation>未處理訂單</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="151"/>
        <source>Processed Orders</source>
        <translation>已處理訂單</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="155"/>
        <source>Order ID</source>
        <translation>訂單編號</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="156"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="157"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="158"/>
        <source>Customer Name</source>
        <translation>客戶名稱</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="159"/>
        <source>Customer Email</source>
        <translation>客戶電子郵件</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="160"/>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="161"/>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="255"/>
        <source>Download Orders</source>
        <translation>下載訂單</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="256"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="257"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>TReportDocument</name>
    <message>
        <location filename="../TReportDocument.cpp" line="16"/>
        <source>The file &apos;%1&apos; cannot be written.</source>
        <translation>無法寫入檔案「%1」。</translation>
    </message>
    <message>
        <location filename="../TReportDocument.cpp" line="39"/>
        <source>Order Report</source>
        <translation>訂單報表</translation>
    </message>
</context>
<context>
    <name>TTemplatesPage</name>
    <message>
        <location filename="../TTemplatesPage.cpp" line="165"/>
        <source>Add Template</source>
        <translation>新增範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="63"/>
        <location filename="../TTemplatesPage.cpp" line="166"/>
        <source>Edit Template</source>
        <translation>編輯範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="64"/>
        <location filename="../TTemplatesPage.cpp" line="167"/>
        <source>Delete Template</source>
        <translation>刪除範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="76"/>
        <source>Email Templates</source>
        <translation>電子郵件範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="77"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="94"/>
        <source>Email Template Name</source>
        <translation>電子郵件範本名稱</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="94"/>
        <source>Enter the name of the new template</source>
        <translation>請輸入新範本的名稱</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="98"/>
        <source>You must enter a template name!</source>
        <translation>您必須輸入範本名稱！</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="119"/>
        <source>Email Template</source>
        <translation>電子郵件範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="137"/>
        <source>Are you sure you wish to delete this template?</source>
        <translation>您確定要刪除此範本嗎？</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="169"/>
        <source>Template Preview</source>
        <translation>範本預覽</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="62"/>
        <location filename="../TTemplatesPage.cpp" line="168"/>
        <source>Send Email</source>
        <translation>傳送電子郵件</translation>
    </message>
</context>
<context>
    <name>TfrmCustomer</name>
    <message>
        <location filename="../TfrmCustomer.cpp" line="24"/>
        <source>Customer Details</source>
        <translation>客戶詳細資料</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="36"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="37"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="39"/>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="40"/>
        <source>State/Province</source>
        <translation>州/省</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="41"/>
        <source>Country</source>
        <translation>國家</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="42"/>
        <source>Postcode</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="43"/>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="44"/>
        <source>Fax</source>
        <translation>傳真</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="45"/>
        <source>Mobile</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="46"/>
        <source>Web Site</source>
        <translation>網站</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="47"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="48"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="51"/>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="71"/>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="105"/>
        <source>Add Customer To Group</source>
        <translation>將客戶加入群組</translation>
    </message>
    <message>
        <location filename="../TfrmCustomer.cpp" line="136"/>
        <source>Are you sure you want to remove this customer from this group?</source>
        <translation>您確定要從此群組中移除這位客戶嗎？</translation>
    </message>
</context>
<context>
    <name>TfrmCustomerGroupSelect</name>
    <message>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="18"/>
        <source>Select a Customer or Group</source>
        <translation>選取客戶或群組</translation>
    </message>
    <message>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="20"/>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="26"/>
        <source>Customer</source>
        <translation>客戶</translation>
    </message>
    <message>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="21"/>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="30"/>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="26"/>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../TfrmCustomerGroupSelect.cpp" line="30"/>
        <source>Members</source>
        <translation>成員</translation>
    </message>
</context>
<context>
    <name>TfrmEmail</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="38"/>
        <source>Message</source>
        <translation>郵件</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="43"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="44"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="45"/>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="54"/>
        <source>To</source>
        <translation>收件者</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="69"/>
        <source>Type an e-mail address and press Enter</source>
        <translation>輸入電子郵件地址後按 Enter</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="79"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="91"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="91"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="91"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="92"/>
        <source>Left Justify</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="92"/>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="93"/>
        <source>Right Justify</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="93"/>
        <source>Numbered List</source>
        <translation>編號清單</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="94"/>
        <source>Bulleted List</source>
        <translation>項目符號清單</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="94"/>
        <source>Outdent</source>
        <translation>減少縮排</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="95"/>
        <source>Indent</source>
        <translation>增加縮排</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="113"/>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="113"/>
        <source>Foreground Color</source>
        <translation>文字色彩</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="123"/>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="123"/>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="123"/>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="128"/>
        <location filename="../TfrmEmail.cpp" line="129"/>
        <source>Insert Hyperlink</source>
        <translation>插入超連結</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="129"/>
        <location filename="../TfrmEmail.cpp" line="133"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="132"/>
        <location filename="../TfrmEmail.cpp" line="133"/>
        <source>Insert Image</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="136"/>
        <location filename="../TfrmEmail.cpp" line="137"/>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="137"/>
        <source>Find what:</source>
        <translation>尋找目標：</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="220"/>
        <location filename="../TfrmEmail.cpp" line="248"/>
        <source>Please Select a recipient before sending this email</source>
        <translation>傳送此郵件前請先選取收件者</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="224"/>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="232"/>
        <source>%1 message(s) handed over</source>
        <translation>已交付 %1 封郵件</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="233"/>
        <source>The message was not sent to every recipient:</source>
        <translation>郵件並未傳送給所有收件者：</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="246"/>
        <source>You have not sent this email do you want to send it now?</source>
        <translation>您尚未傳送此郵件，要立即傳送嗎？</translation>
    </message>
</context>
<context>
    <name>TfrmGroupProperties</name>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="31"/>
        <source>Group Name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="36"/>
        <source>Parent Group</source>
        <translation>上層群組</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="37"/>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="43"/>
        <source>Customer Groups</source>
        <translation>客戶群組</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="53"/>
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="58"/>
        <source>Group: </source>
        <translation>群組：</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="72"/>
        <source>Invalid Group Name</source>
        <translation>無效的群組名稱</translation>
    </message>
</context>
<context>
    <name>TfrmGroupSelect</name>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="99"/>
        <source>Select A Group</source>
        <translation>選取群組</translation>
    </message>
    <message>
        <location filename="../TfrmGroupProperties.cpp" line="107"/>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TOrderManagerHelp.cpp" line="31"/>
        <source>An error occurred while trying to execute your Internet Browser.</source>
        <translation>嘗試執行網際網路瀏覽器時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>TfrmMerchantProperties</name>
    <message>
        <location filename="../TfrmMerchantProperties.cpp" line="43"/>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <location filename="../TfrmMerchantProperties.cpp" line="44"/>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../TfrmMerchantProperties.cpp" line="45"/>
        <source>Registration ID</source>
        <translation>註冊編號</translation>
    </message>
    <message>
        <location filename="../TfrmMerchantProperties.cpp" line="46"/>
        <source>Merchant Name</source>
        <translation>商家名稱</translation>
    </message>
    <message>
        <location filename="../TfrmMerchantProperties.cpp" line="47"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmMerchantProperties.cpp" line="48"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmOrder</name>
    <message>
        <location filename="../TfrmOrder.cpp" line="156"/>
        <source>Local Order</source>
        <translation>本地訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="157"/>
        <source>Domestic Order</source>
        <translation>國內訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="158"/>
        <source>International Order</source>
        <translation>國際訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="159"/>
        <source>Unknown Location</source>
        <translation>未知地區</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="204"/>
        <source>Are you sure you wish to delete this order?</source>
        <translation>您確定要刪除此訂單嗎？</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="257"/>
        <source>Order ID</source>
        <translation>訂單編號</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="257"/>
        <source>Customer</source>
        <translation>客戶</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="257"/>
        <source>Sub-Total</source>
        <translation>小計</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="257"/>
        <source>Freight</source>
        <translation>運費</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="257"/>
        <source>Inc. Tax</source>
        <translation>含稅</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="258"/>
        <source>Promotions</source>
        <translation>促銷</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="258"/>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="258"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="258"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="258"/>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="258"/>
        <source>Fax</source>
        <translation>傳真</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="259"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="259"/>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="259"/>
        <source>State</source>
        <translation>州/省</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="259"/>
        <source>Country</source>
        <translation>國家</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="259"/>
        <source>Zip/Post Code</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="261"/>
        <source>No Order Selected</source>
        <translation>未選取訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="262"/>
        <source>Order Details</source>
        <translation>訂單詳細資料</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="263"/>
        <source>Customer Details</source>
        <translation>客戶詳細資料</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="264"/>
        <source>Instructions</source>
        <translation>指示</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="265"/>
        <source>Product Code</source>
        <translation>產品代碼</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="265"/>
        <source>Product Name</source>
        <translation>產品名稱</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="265"/>
        <source>Unit Price</source>
        <translation>單價</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="265"/>
        <source>Tax</source>
        <translation>稅</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="266"/>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="266"/>
        <source>SubTotal</source>
        <translation>小計</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="266"/>
        <source>Custom Fields</source>
        <translation>自訂欄位</translation>
    </message>
</context>
<context>
    <name>TfrmOrderAbout</name>
    <message>
        <location filename="../TfrmOrderAbout.cpp" line="45"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location filename="../TfrmOrderAbout.cpp" line="46"/>
        <source>Download your shop&apos;s orders, look after your customers and write to them.</source>
        <translation>下載商店的訂單、照顧您的客戶並寫信給他們。</translation>
    </message>
    <message>
        <location filename="../TfrmOrderAbout.cpp" line="47"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location filename="../TfrmOrderAbout.cpp" line="49"/>
        <source>Customer Support</source>
        <translation>客戶支援</translation>
    </message>
    <message>
        <location filename="../TfrmOrderAbout.cpp" line="50"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmOrderDownload</name>
    <message>
        <location filename="../TfrmOrderDownload.cpp" line="110"/>
        <source>Download Orders</source>
        <translation>下載訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrderDownload.cpp" line="111"/>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location filename="../TfrmOrderDownload.cpp" line="112"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../TfrmOrderDownload.cpp" line="113"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmOrderDownload.cpp" line="114"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmOrderForm</name>
    <message>
        <location filename="../TfrmOrder.cpp" line="274"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="275"/>
        <source>Close this window</source>
        <translation>關閉此視窗</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="276"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="277"/>
        <source>Print the current order</source>
        <translation>列印目前的訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="278"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="279"/>
        <source>Delete this order</source>
        <translation>刪除此訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrder.cpp" line="291"/>
        <source>Order ID: </source>
        <translation>訂單編號：</translation>
    </message>
</context>
<context>
    <name>TfrmOrderMain</name>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="186"/>
        <source>There is no last account!</source>
        <translation>沒有上次使用的帳戶！</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="234"/>
        <source>&apos;%1&apos; no longer exists</source>
        <translation>「%1」已不存在</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="313"/>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="350"/>
        <source>No Internet connection is available. Please connect to the Internet and try again.</source>
        <translation>目前沒有網際網路連線。請連上網際網路後再試一次。</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="371"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="372"/>
        <source>&amp;New...</source>
        <translation>新增(&amp;N)...</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="373"/>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="374"/>
        <source>&amp;Reopen</source>
        <translation>重新開啟(&amp;R)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="375"/>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="376"/>
        <source>&amp;Exit</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="377"/>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="378"/>
        <source>&amp;Merchanrt Properties</source>
        <translation>商家內容(&amp;M)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="379"/>
        <source>&amp;Email Properties</source>
        <translation>電子郵件內容(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="380"/>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="381"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="382"/>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="383"/>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="384"/>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="385"/>
        <location filename="../TfrmOrderMain.cpp" line="387"/>
        <source>Orders</source>
        <translation>訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="386"/>
        <location filename="../TfrmOrderMain.cpp" line="388"/>
        <source>Customers</source>
        <translation>客戶</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="389"/>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="390"/>
        <source>Email Log</source>
        <translation>郵件記錄</translation>
    </message>
</context>
<context>
    <name>TfrmOrderWelcome</name>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="64"/>
        <source>Kelvo Customer Management</source>
        <translation>Kelvo 客戶管理</translation>
    </message>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="65"/>
        <source>What would you like to do?</source>
        <translation>您要做什麼？</translation>
    </message>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="66"/>
        <source>Open an E&amp;xisting Account</source>
        <translation>開啟現有的帳戶(&amp;X)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="67"/>
        <source>Open Your L&amp;ast Account</source>
        <translation>開啟上次使用的帳戶(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="68"/>
        <source>Create a &amp;New Account</source>
        <translation>建立新的帳戶(&amp;N)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="69"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmOrderWelcome.cpp" line="70"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmServerMsg</name>
    <message>
        <location filename="../TfrmServerMsg.cpp" line="50"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location filename="../TfrmServerMsg.cpp" line="51"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmTemplate</name>
    <message>
        <location filename="../TfrmEmail.cpp" line="284"/>
        <source>Email Template</source>
        <translation>電子郵件範本</translation>
    </message>
    <message>
        <location filename="../TfrmEmail.cpp" line="290"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
</TS>
