<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TCustomersPage</name>
    <message>
        <location filename="../TCustomersPage.cpp" line="18"/>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="19"/>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="20"/>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="21"/>
        <source>Add Customer</source>
        <translation>新增客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="22"/>
        <source>Edit Customer</source>
        <translation>編輯客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="23"/>
        <source>Delete Customer</source>
        <translation>刪除客戶</translation>
    </message>
    <message>
        <location filename="../TCustomersPage.cpp" line="24"/>
        <source>Send Email</source>
        <translation>傳送電子郵件</translation>
    </message>
</context>
<context>
    <name>TEmailLogPage</name>
    <message>
        <location filename="../TEmailLogPage.cpp" line="14"/>
        <source>Resume Email Transmission</source>
        <translation>繼續傳送電子郵件</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="15"/>
        <source>Show Message</source>
        <translation>顯示郵件</translation>
    </message>
    <message>
        <location filename="../TEmailLogPage.cpp" line="16"/>
        <source>Delete Message</source>
        <translation>刪除郵件</translation>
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
        <location filename="../TOrdersPage.cpp" line="35"/>
        <source>Download Orders</source>
        <translation>下載訂單</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="36"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location filename="../TOrdersPage.cpp" line="37"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>TTemplatesPage</name>
    <message>
        <location filename="../TTemplatesPage.cpp" line="15"/>
        <source>Add Template</source>
        <translation>新增範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="16"/>
        <source>Edit Template</source>
        <translation>編輯範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="17"/>
        <source>Delete Template</source>
        <translation>刪除範本</translation>
    </message>
    <message>
        <location filename="../TTemplatesPage.cpp" line="18"/>
        <source>Send Email</source>
        <translation>傳送電子郵件</translation>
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
    <name>TfrmOrderMain</name>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="175"/>
        <source>There is no last account!</source>
        <translation>沒有上次使用的帳戶！</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="223"/>
        <source>&apos;%1&apos; no longer exists</source>
        <translation>「%1」已不存在</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="302"/>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="339"/>
        <source>No Internet connection is available. Please connect to the Internet and try again.</source>
        <translation>目前沒有網際網路連線。請連上網際網路後再試一次。</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="360"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="361"/>
        <source>&amp;New...</source>
        <translation>新增(&amp;N)...</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="362"/>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="363"/>
        <source>&amp;Reopen</source>
        <translation>重新開啟(&amp;R)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="364"/>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="365"/>
        <source>&amp;Exit</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="366"/>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="367"/>
        <source>&amp;Merchanrt Properties</source>
        <translation>商家內容(&amp;M)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="368"/>
        <source>&amp;Email Properties</source>
        <translation>電子郵件內容(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="369"/>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="370"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="371"/>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="372"/>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="373"/>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="374"/>
        <location filename="../TfrmOrderMain.cpp" line="376"/>
        <source>Orders</source>
        <translation>訂單</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="375"/>
        <location filename="../TfrmOrderMain.cpp" line="377"/>
        <source>Customers</source>
        <translation>客戶</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="378"/>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <location filename="../TfrmOrderMain.cpp" line="379"/>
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
</TS>
