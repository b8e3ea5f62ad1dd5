<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TAccountOptions</name>
    <message>
        <location filename="../TPaymentOptions.cpp" line="218"/>
        <source>Account Options</source>
        <translation>帳戶選項</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="222"/>
        <source>Accepted Accounts</source>
        <translation>接受的帳戶</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="223"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="224"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="225"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="229"/>
        <source>Kelvo Tallyshop Brisk</source>
        <translation>Kelvo Tallyshop Brisk</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="229"/>
        <source>Account Number</source>
        <translation>帳號</translation>
    </message>
</context>
<context>
    <name>TAdditionalPagesPage</name>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="93"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="94"/>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="95"/>
        <source>As Button</source>
        <translation>作為按鈕</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="96"/>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="97"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="98"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="99"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="100"/>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="101"/>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="102"/>
        <source>The URL points to a file that can not be viewed</source>
        <translation>這個網址指向無法預覽的檔案</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="167"/>
        <source>Continue to delete this record?</source>
        <translation>確定要刪除這筆資料嗎？</translation>
    </message>
    <message>
        <location filename="../TAdditionalPagesPage.cpp" line="170"/>
        <source>Would you like to delete the file associated with this link as well?</source>
        <translation>是否也要刪除這個連結所對應的檔案？</translation>
    </message>
</context>
<context>
    <name>TAdminPage</name>
    <message>
        <location filename="../TAdminPage.cpp" line="48"/>
        <location filename="../TAdminPage.cpp" line="81"/>
        <source>Update Server</source>
        <translation>更新伺服器</translation>
    </message>
</context>
<context>
    <name>TBriefLayoutPage</name>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="93"/>
        <source>Please select a layout from below</source>
        <translation>請從下方選擇版面</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="94"/>
        <source>Maximum products per page</source>
        <translation>每頁最多產品數</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="95"/>
        <source> Border around product details</source>
        <translation>產品資料加上框線</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="96"/>
        <source>Cell Color #%1</source>
        <translation>儲存格顏色 #%1</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="97"/>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="98"/>
        <source> Width </source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="99"/>
        <source>Percentage (%)</source>
        <translation>百分比 (%)</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="100"/>
        <source>Display International Price</source>
        <translation>顯示國際價格</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="101"/>
        <source>Display quantity box</source>
        <translation>顯示數量方塊</translation>
    </message>
    <message>
        <location filename="../TBriefLayoutPage.cpp" line="105"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>TCashOnDeliveryOptions</name>
    <message>
        <location filename="../TPaymentOptions.h" line="127"/>
        <source>Cash On Delivery Options</source>
        <translation>貨到付款選項</translation>
    </message>
</context>
<context>
    <name>TCategoryPropertiesPage</name>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="65"/>
        <source>Green Tea</source>
        <translation>綠茶</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="66"/>
        <source>Black Tea</source>
        <translation>紅茶</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="67"/>
        <source>Teapots</source>
        <translation>茶壺</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="145"/>
        <source>Title of First Node</source>
        <translation>第一個節點的標題</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="146"/>
        <source>Font Normal Color</source>
        <translation>字型一般顏色</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="147"/>
        <source>Font Highlight Color</source>
        <translation>字型醒目顏色</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="148"/>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="149"/>
        <source>Font Name</source>
        <translation>字型名稱</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="150"/>
        <source>Category Icons</source>
        <translation>類別圖示</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="151"/>
        <source>Tree layouts</source>
        <translation>樹狀版面</translation>
    </message>
    <message>
        <location filename="../TCategoryPropertiesPage.cpp" line="152"/>
        <source>Show background graphic behind Category Tree if theme has one</source>
        <translation>如果佈景主題有背景圖，就顯示在類別樹狀目錄後面</translation>
    </message>
</context>
<context>
    <name>TCheckoutProcessPage</name>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="94"/>
        <source>Page Settings</source>
        <translation>頁面設定</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="95"/>
        <source>Orders &amp;&amp; Tax</source>
        <translation>訂單與稅金</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="96"/>
        <source>Title for Additonal Instructions Field</source>
        <translation>附加說明欄位的標題</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="97"/>
        <source>Merchant Description (to display on checkout)</source>
        <translation>商家說明（顯示在結帳頁面）</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="98"/>
        <location filename="../TCheckoutProcessPage.cpp" line="99"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="100"/>
        <source>Background Colour</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="101"/>
        <source>Types of orders to accept </source>
        <translation>接受的訂單類型</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="102"/>
        <source>Local Orders</source>
        <translation>本地訂單</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="103"/>
        <source>Domestic Orders</source>
        <translation>國內訂單</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="104"/>
        <source>International Orders</source>
        <translation>國際訂單</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="105"/>
        <source>Columns to display on checkout </source>
        <translation>結帳頁面顯示的欄位</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="106"/>
        <source>Price including Tax</source>
        <translation>含稅價格</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="107"/>
        <source>Tax Amount</source>
        <translation>稅金金額</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="108"/>
        <source>Tax Percent</source>
        <translation>稅率</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="109"/>
        <source>Price excluding Tax</source>
        <translation>未稅價格</translation>
    </message>
    <message>
        <location filename="../TCheckoutProcessPage.cpp" line="110"/>
        <source>These changes take effect in the shopping cart, through to the end of the order pages.</source>
        <translation>這些變更從購物車開始生效，一直到訂單頁面結束。</translation>
    </message>
</context>
<context>
    <name>TChequeOptions</name>
    <message>
        <location filename="../TPaymentOptions.h" line="104"/>
        <source>Cheque Options</source>
        <translation>支票選項</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <location filename="../TColorBox.cpp" line="19"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="19"/>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="20"/>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="20"/>
        <source>Olive</source>
        <translation>橄欖色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="21"/>
        <source>Navy</source>
        <translation>海軍藍</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="21"/>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="22"/>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="22"/>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="23"/>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="23"/>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="24"/>
        <source>Lime</source>
        <translation>萊姆綠</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="24"/>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="25"/>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="25"/>
        <source>Fuchsia</source>
        <translation>紫紅色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="26"/>
        <source>Aqua</source>
        <translation>水藍色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="26"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="69"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location filename="../TColorBox.cpp" line="81"/>
        <source>Custom...</source>
        <translation>自訂...</translation>
    </message>
</context>
<context>
    <name>TColorButton</name>
    <message>
        <location filename="../TColorBox.cpp" line="111"/>
        <location filename="../TColorBox.cpp" line="140"/>
        <source>Select Color</source>
        <translation>選擇顏色</translation>
    </message>
</context>
<context>
    <name>TCreditCardOptions</name>
    <message>
        <location filename="../TPaymentOptions.cpp" line="105"/>
        <source>Credit Card Options</source>
        <translation>信用卡選項</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="109"/>
        <source>Manual Card Processing</source>
        <translation>人工處理信用卡</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="110"/>
        <source>Silkera Realtime Gateway</source>
        <translation>Silkera 即時付款閘道</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="111"/>
        <source>Accepted Cards</source>
        <translation>接受的信用卡</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="112"/>
        <source>Merchant ID</source>
        <translation>商家代號</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="113"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../TPaymentOptions.cpp" line="114"/>
        <source>Authorise ID</source>
        <translation>授權代號</translation>
    </message>
</context>
<context>
    <name>TCustomerManagementPage</name>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="50"/>
        <source>The Customer Management program (TallyCustMngmt) downloads the purchases made on your web site and shows them to you. To reach it, link a Customer Management account file (*.ord) to this catalogue here, then use &quot;Customer Management&quot; in the main window.</source>
        <translation>客戶管理程式（TallyCustMngmt）會下載顧客在您網站上的訂購並顯示給您。請在這裡把客戶管理帳戶檔（*.ord）連結到這個型錄，然後在主視窗中使用「客戶管理」。</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="53"/>
        <source>Selected File Name</source>
        <translation>已選擇的檔名</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="54"/>
        <source>Create a New Customer Management Account</source>
        <translation>建立新的客戶管理帳戶</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="55"/>
        <source>Select an Existing Customer Management Account</source>
        <translation>選擇現有的客戶管理帳戶</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="66"/>
        <source>A Customer Management account needs your merchant ID. Enter it on the &apos;Merchant Registration&apos; page first.</source>
        <translation>客戶管理帳戶需要您的商家代號。請先在「商家註冊」頁輸入。</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="75"/>
        <source>A &apos;Customer Management&apos; file has successfully been created.</source>
        <translation>已成功建立「客戶管理」檔案。</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="83"/>
        <source>Customer Management Files (*%1)</source>
        <translation>客戶管理檔案 (*%1)</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="91"/>
        <source>An error occurred while opening the file</source>
        <translation>開啟檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TCustomerManagementPage.cpp" line="95"/>
        <source>A &apos;Customer Management&apos; file has successfully been selected.</source>
        <translation>已成功選擇「客戶管理」檔案。</translation>
    </message>
</context>
<context>
    <name>TDetailedLayoutPage</name>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="51"/>
        <source>Show All Detailed Pages</source>
        <translation>顯示所有詳細頁面</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="52"/>
        <source>Show Borders</source>
        <translation>顯示框線</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="53"/>
        <source>Layout </source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="54"/>
        <source>One Image first, Description and then all other Images</source>
        <translation>先顯示一張圖片，再顯示說明和其他所有圖片</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="55"/>
        <source>Description first and then all Images</source>
        <translation>先顯示說明，再顯示所有圖片</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="56"/>
        <source>All Images first and then Description</source>
        <translation>先顯示所有圖片，再顯示說明</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="57"/>
        <source>Cell Color #%1</source>
        <translation>儲存格顏色 #%1</translation>
    </message>
    <message>
        <location filename="../TDetailedLayoutPage.cpp" line="58"/>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
</context>
<context>
    <name>TFreightPage</name>
    <message>
        <location filename="../TFreightPage.cpp" line="99"/>
        <source>Select the way that you want freight to be calculated on your web site</source>
        <translation>選擇網站上計算運費的方式</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="100"/>
        <source>Initial Shipping Charge and Shipping Charges Based on SubTotal</source>
        <translation>基本運費加上依小計計算的運費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="101"/>
        <source>Initial Shipping Charge and Shipping Charges Per Product</source>
        <translation>基本運費加上每項產品的運費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="102"/>
        <source>Initial Shipping Charge and Weight Charges</source>
        <translation>基本運費加上重量運費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="102"/>
        <source>Initial Shipping Charge Only</source>
        <translation>只收基本運費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="103"/>
        <source>Initial Shipping Charge and a Percentage of the Subtotal</source>
        <translation>基本運費加上小計的百分比</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="105"/>
        <source>Initial Shipping Charges</source>
        <translation>基本運費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="106"/>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="107"/>
        <source>Domestic</source>
        <translation>國內</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="108"/>
        <source>International</source>
        <translation>國際</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="109"/>
        <source>Min Amt</source>
        <translation>最小金額</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="110"/>
        <source>Max Amt</source>
        <translation>最大金額</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="111"/>
        <source>Min Weight</source>
        <translation>最小重量</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="112"/>
        <source>Max Weight</source>
        <translation>最大重量</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="113"/>
        <source>Local Amt</source>
        <translation>本地金額</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="114"/>
        <source>Dom Amt</source>
        <translation>國內金額</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="115"/>
        <source>Int Amt</source>
        <translation>國際金額</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="116"/>
        <source>Local %</source>
        <translation>本地 %</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="117"/>
        <source>Dom %</source>
        <translation>國內 %</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="118"/>
        <source>Int %</source>
        <translation>國際 %</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="119"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="120"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="121"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="129"/>
        <source>Charge Based on SubTotal amounts</source>
        <translation>依小計金額計費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="129"/>
        <source>Charge Based on freight amount per product</source>
        <translation>依每項產品的運費計費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="130"/>
        <source>Charge Based on Product Weights (Kg)</source>
        <translation>依產品重量計費（公斤）</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="130"/>
        <source>Initial Shipping Charge only</source>
        <translation>只收基本運費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="131"/>
        <source>Charge Based on SubTotal Percentage</source>
        <translation>依小計百分比計費</translation>
    </message>
    <message>
        <location filename="../TFreightPage.cpp" line="190"/>
        <source>Are you sure you want to delete this freight range?</source>
        <translation>確定要刪除這個運費範圍嗎？</translation>
    </message>
</context>
<context>
    <name>TLargeImagePage</name>
    <message>
        <location filename="../TLargeImagePage.cpp" line="59"/>
        <source>Resizing Image Bounds</source>
        <translation>調整圖片範圍</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="60"/>
        <source>360 x 240 pixels</source>
        <translation>360 x 240 像素</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="60"/>
        <source>480 x 360 pixels</source>
        <translation>480 x 360 像素</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="61"/>
        <source>640 x 480 pixels</source>
        <translation>640 x 480 像素</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="61"/>
        <source>800 x 600 pixels</source>
        <translation>800 x 600 像素</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="62"/>
        <source>Keep Original Size</source>
        <translation>保持原始尺寸</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="62"/>
        <location filename="../TLargeImagePage.cpp" line="64"/>
        <source>Custom Size</source>
        <translation>自訂尺寸</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="65"/>
        <source> Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../TLargeImagePage.cpp" line="66"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>TMerchantRegistrationPage</name>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="25"/>
        <source>Business Name</source>
        <translation>公司名稱</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="26"/>
        <source>Business Type</source>
        <translation>公司類型</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="27"/>
        <source>Contact Name</source>
        <translation>聯絡人姓名</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="28"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="29"/>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="30"/>
        <source>Country</source>
        <translation>國家</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="31"/>
        <source>State / County</source>
        <translation>州 / 縣市</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="32"/>
        <source>Zip Code</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="33"/>
        <source>Phone Number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="34"/>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="35"/>
        <source>Merchant ID</source>
        <translation>商家代號</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="36"/>
        <source>Web Site URL</source>
        <translation>網站網址</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="37"/>
        <source>Web Site Name</source>
        <translation>網站名稱</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="38"/>
        <source>Currency Unit</source>
        <translation>貨幣單位</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="39"/>
        <source>Weight Measurement</source>
        <translation>重量單位</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="40"/>
        <source>Server Language</source>
        <translation>伺服器語言</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="113"/>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="114"/>
        <source>Descriptions &amp;&amp; Unit Measurements</source>
        <translation>說明與度量單位</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="116"/>
        <source>(e.g. Acme Technology)</source>
        <translation>（例如：宏達科技）</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="119"/>
        <source>Sole Trader</source>
        <translation>獨資商號</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="119"/>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="123"/>
        <source>kilograms</source>
        <translation>公斤</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="123"/>
        <source>pounds</source>
        <translation>磅</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="123"/>
        <source>tonnes</source>
        <translation>公噸</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="127"/>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="128"/>
        <source>Chinese Traditional (Taiwan)</source>
        <translation>繁體中文（台灣）</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="212"/>
        <source>You have entered an illegal email address.</source>
        <translation>您輸入的電子郵件地址不正確。</translation>
    </message>
    <message>
        <location filename="../TMerchantRegistrationPage.cpp" line="213"/>
        <source>Please enter your email address correctly, for example mei@teahouse.com.tw</source>
        <translation>請輸入正確的電子郵件地址，例如 mei@teahouse.com.tw</translation>
    </message>
</context>
<context>
    <name>TMetaTagsPage</name>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="55"/>
        <source>META tags are read by search engines: the key words and the description help them find your web site and show what it offers.</source>
        <translation>搜尋引擎會讀取 META 標籤：關鍵字和描述能幫助它們找到您的網站，並顯示網站提供的內容。</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="57"/>
        <source>Key Words:</source>
        <translation>關鍵字：</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="58"/>
        <source>META  Description:</source>
        <translation>META 描述：</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="59"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="60"/>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="61"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="62"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="81"/>
        <source>New META Key Word</source>
        <translation>新增 META 關鍵字</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="81"/>
        <location filename="../TMetaTagsPage.cpp" line="92"/>
        <source>Key Word  </source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="92"/>
        <source>Modify META Key Word</source>
        <translation>修改 META 關鍵字</translation>
    </message>
    <message>
        <location filename="../TMetaTagsPage.cpp" line="103"/>
        <source>Are you sure that you want to remove the selected META Tag?</source>
        <translation>確定要移除選取的 META 標籤嗎？</translation>
    </message>
</context>
<context>
    <name>TMoneyOrderOptions</name>
    <message>
        <location filename="../TPaymentOptions.h" line="115"/>
        <source>Money Order Options</source>
        <translation>匯票選項</translation>
    </message>
</context>
<context>
    <name>TPaymentOptions</name>
    <message>
        <location filename="../TPaymentOptions.cpp" line="54"/>
        <source>Customer Instructions</source>
        <translation>給顧客的說明</translation>
    </message>
</context>
<context>
    <name>TPictureOptions</name>
    <message>
        <location filename="../TPictureOptions.cpp" line="69"/>
        <source>File Format</source>
        <translation>檔案格式</translation>
    </message>
    <message>
        <location filename="../TPictureOptions.cpp" line="70"/>
        <source>Keep Aspect Ratio</source>
        <translation>保持長寬比</translation>
    </message>
    <message>
        <location filename="../TPictureOptions.cpp" line="71"/>
        <source>Smaller File Size</source>
        <translation>檔案較小</translation>
    </message>
    <message>
        <location filename="../TPictureOptions.cpp" line="72"/>
        <source>Higher Quality</source>
        <translation>品質較高</translation>
    </message>
    <message>
        <location filename="../TPictureOptions.cpp" line="73"/>
        <source>Add Border</source>
        <translation>加上框線</translation>
    </message>
    <message>
        <location filename="../TPictureOptions.cpp" line="74"/>
        <source>Thickness</source>
        <translation>粗細</translation>
    </message>
    <message>
        <location filename="../TPictureOptions.cpp" line="79"/>
        <source>JPG File Compression Level %1%</source>
        <translation>JPG 檔案壓縮等級 %1%</translation>
    </message>
</context>
<context>
    <name>TPromotionsPage</name>
    <message>
        <location filename="../TPromotionsPage.cpp" line="136"/>
        <source>Not all servers support promotions. A promotion becomes active only after the shopping cart has been uploaded to the server.</source>
        <translation>並非所有伺服器都支援促銷活動。促銷活動要等購物車上傳到伺服器後才會生效。</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="138"/>
        <source>Promotion Name</source>
        <translation>促銷名稱</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="139"/>
        <source>Promotion Description</source>
        <translation>促銷說明</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="140"/>
        <source>This promotion is currently running</source>
        <translation>這項促銷活動正在進行中</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="141"/>
        <source>Promotion Type</source>
        <translation>促銷類型</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="142"/>
        <source>Run the promotion until</source>
        <translation>促銷進行到</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="143"/>
        <source>Fixed Percentage off the Subtotal</source>
        <translation>小計打固定百分比的折扣</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="143"/>
        <source>Spend over $X and get a percentage off</source>
        <translation>消費超過 $X 即享百分比折扣</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="144"/>
        <source>Spend over $X and get a fixed amount off</source>
        <translation>消費超過 $X 即折抵固定金額</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="145"/>
        <source>Purchase more than X items and receive a percentage off</source>
        <translation>購買超過 X 件即享百分比折扣</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="146"/>
        <source>Purchase more than X items and receive a fixed amount off</source>
        <translation>購買超過 X 件即折抵固定金額</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="148"/>
        <source>is taken off the subtotal before the freight amount is applied</source>
        <translation>會在計算運費之前從小計中扣除</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="149"/>
        <source>% is taken off the subtotal before the freight amount is applied</source>
        <translation>% 會在計算運費之前從小計中扣除</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="152"/>
        <source>A fixed</source>
        <translation>固定的</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="154"/>
        <location filename="../TPromotionsPage.cpp" line="156"/>
        <location filename="../TPromotionsPage.cpp" line="158"/>
        <location filename="../TPromotionsPage.cpp" line="160"/>
        <source>Whenever more than</source>
        <translation>只要超過</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="154"/>
        <location filename="../TPromotionsPage.cpp" line="156"/>
        <source>is spent on an order then</source>
        <translation>的訂單金額，就有</translation>
    </message>
    <message>
        <location filename="../TPromotionsPage.cpp" line="158"/>
        <location filename="../TPromotionsPage.cpp" line="160"/>
        <source>items are purchased then</source>
        <translation>件的購買數量，就有</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <location filename="../TPropertiesPage.cpp" line="49"/>
        <source> Web Site Title</source>
        <translation>網站標題</translation>
    </message>
    <message>
        <location filename="../TPropertiesPage.cpp" line="50"/>
        <source>(This will appear on the top of internet browser)</source>
        <translation>（會顯示在網頁瀏覽器的最上方）</translation>
    </message>
    <message>
        <location filename="../TPropertiesPage.cpp" line="51"/>
        <source>Leading Page Filename</source>
        <translation>首頁檔名</translation>
    </message>
    <message>
        <location filename="../TPropertiesPage.cpp" line="52"/>
        <source>Default HTML Editor</source>
        <translation>預設 HTML 編輯器</translation>
    </message>
    <message>
        <location filename="../TPropertiesPage.cpp" line="53"/>
        <source>Select HTML Editor</source>
        <translation>選擇 HTML 編輯器</translation>
    </message>
</context>
<context>
    <name>TSelectThemePage</name>
    <message>
        <location filename="../TSelectThemePage.cpp" line="70"/>
        <source>Select a Theme</source>
        <translation>選擇佈景主題</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="71"/>
        <source>Reload All Themes</source>
        <translation>重新載入所有佈景主題</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="72"/>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="73"/>
        <source>Additional Information</source>
        <translation>其他資訊</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="74"/>
        <source>Min. MSIE Version</source>
        <translation>最低 MSIE 版本</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="75"/>
        <source>Min. Netscape Version</source>
        <translation>最低 Netscape 版本</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="76"/>
        <source>Min. Java Version</source>
        <translation>最低 Java 版本</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="77"/>
        <location filename="../TSelectThemePage.cpp" line="129"/>
        <source>Preview Not Available</source>
        <translation>無法預覽</translation>
    </message>
    <message>
        <location filename="../TSelectThemePage.cpp" line="136"/>
        <source>All changes made to the current theme will be lost.  Continue?</source>
        <translation>對目前佈景主題所做的所有變更都會遺失。要繼續嗎？</translation>
    </message>
</context>
<context>
    <name>TShoppingCartPage</name>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="107"/>
        <source>Shopping Carts</source>
        <translation>購物車</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="108"/>
        <source>Customer Payment</source>
        <translation>顧客付款</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="109"/>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="110"/>
        <source>Please select a Shoping Cart from below</source>
        <translation>請從下方選擇購物車</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="111"/>
        <source>Standard Shopping Cart</source>
        <translation>標準購物車</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="112"/>
        <source>ASP Shopping Cart</source>
        <translation>ASP 購物車</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="115"/>
        <source>Title Colors</source>
        <translation>標題顏色</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="116"/>
        <source>Cell Colors</source>
        <translation>儲存格顏色</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="117"/>
        <location filename="../TShoppingCartPage.cpp" line="119"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="118"/>
        <location filename="../TShoppingCartPage.cpp" line="120"/>
        <source>Font Color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="128"/>
        <source>The standard shopping cart. It displays a list of your selected products in a neat tabled format</source>
        <translation>標準購物車。它以整齊的表格列出您所選的產品</translation>
    </message>
    <message>
        <location filename="../TShoppingCartPage.cpp" line="132"/>
        <source>A shopping cart for merchants hosted on site that have Active Server Pages (ASP) enabled. It displays a list of your selected products in a neat tabled format, but is compatable with all browsers</source>
        <translation>給網站主機支援 Active Server Pages（ASP）的商家使用的購物車。它以整齊的表格列出您所選的產品，並相容於所有瀏覽器</translation>
    </message>
</context>
<context>
    <name>TTaxGridModel</name>
    <message numerus="yes">
        <location filename="../TTaxationPage.cpp" line="48"/>
        <source>%n product(s) use the tax category &apos;%1&apos;. Rename the tax in those products as well?</source>
        <translation><numerusform>有 %n 項產品使用稅金類別「%1」。是否也要更改這些產品的稅金名稱？</numerusform></translation>
    </message>
</context>
<context>
    <name>TTaxationPage</name>
    <message>
        <location filename="../TTaxationPage.cpp" line="121"/>
        <location filename="../TTaxationPage.cpp" line="148"/>
        <source>Tax Name</source>
        <translation>稅金名稱</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="122"/>
        <source>Domestic %</source>
        <translation>國內 %</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="123"/>
        <source>International %</source>
        <translation>國際 %</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="124"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="125"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="126"/>
        <source>Tax on Freight </source>
        <translation>運費稅</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="127"/>
        <source>Enter the tax percentage to be charged on freight</source>
        <translation>輸入運費要課徵的稅率</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="128"/>
        <source>Domestic</source>
        <translation>國內</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="129"/>
        <source>International</source>
        <translation>國際</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="148"/>
        <source>Add Tax Category</source>
        <translation>新增稅金類別</translation>
    </message>
    <message>
        <location filename="../TTaxationPage.cpp" line="176"/>
        <source>Are you sure you want to remove this tax category?</source>
        <translation>確定要移除這個稅金類別嗎？</translation>
    </message>
    <message numerus="yes">
        <location filename="../TTaxationPage.cpp" line="179"/>
        <source>%n product(s) use the tax category &apos;%1&apos;.</source>
        <translation><numerusform>有 %n 項產品使用稅金類別「%1」。</numerusform></translation>
    </message>
</context>
<context>
    <name>TThemeButtonEditor</name>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="181"/>
        <source>Current Position</source>
        <translation>目前位置</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="182"/>
        <source>Move position to the center of the image</source>
        <translation>把位置移到圖片中央</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="183"/>
        <source>Choose new button image</source>
        <translation>選擇新的按鈕圖片</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="184"/>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="185"/>
        <source>Font Color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="186"/>
        <source>Font Angle</source>
        <translation>字型角度</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="187"/>
        <source>Anti Alias Text</source>
        <translation>文字反鋸齒</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="188"/>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="189"/>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="190"/>
        <source>Left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="191"/>
        <source>Right</source>
        <translation>靠右</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="201"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="202"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="203"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
</context>
<context>
    <name>TThemeButtonsPage</name>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="295"/>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="296"/>
        <source>Rollover</source>
        <translation>滑鼠移過</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="297"/>
        <source>Buy Button</source>
        <translation>購買按鈕</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="298"/>
        <location filename="../TThemeButtonsPage.cpp" line="325"/>
        <source>Choose new button image</source>
        <translation>選擇新的按鈕圖片</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="299"/>
        <source>Test the appearance of the button</source>
        <translation>測試按鈕外觀</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="325"/>
        <source>GIF Image (*.gif)</source>
        <translation>GIF 圖片 (*.gif)</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="335"/>
        <source>Image file will be copied into your own button pictures folder. Continue?</source>
        <translation>圖片檔會複製到您自己的按鈕圖片資料夾。要繼續嗎？</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="340"/>
        <source>An error occurred while loading image</source>
        <translation>載入圖片時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TThemeButtonsPage.cpp" line="349"/>
        <source>There is no button to test!</source>
        <translation>沒有可以測試的按鈕！</translation>
    </message>
</context>
<context>
    <name>TThemePropertiesPage</name>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="86"/>
        <source>Hypertext Link Colors</source>
        <translation>超連結顏色</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="87"/>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="88"/>
        <source>Active Links</source>
        <translation>作用中連結</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="89"/>
        <source>Visited Links</source>
        <translation>已瀏覽連結</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="90"/>
        <source>Top Frame</source>
        <translation>上方框架</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="91"/>
        <source>Tree Frame</source>
        <translation>樹狀框架</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="92"/>
        <source>Content Frame</source>
        <translation>內容框架</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="94"/>
        <source>Border</source>
        <translation>框線</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="95"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="95"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="96"/>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="97"/>
        <source>Show Border</source>
        <translation>顯示框線</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="98"/>
        <source>No Resize</source>
        <translation>不可調整大小</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="99"/>
        <source>No Scroll</source>
        <translation>不可捲動</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="101"/>
        <source>Note that the Additional Pages Buttons appears on this frame</source>
        <translation>注意：附加頁面按鈕會顯示在這個框架中</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="102"/>
        <source>Note that the Category Tree appears on this frame</source>
        <translation>注意：類別樹狀目錄會顯示在這個框架中</translation>
    </message>
    <message>
        <location filename="../TThemePropertiesPage.cpp" line="103"/>
        <source>Note that all content pages appear inside this frame, including the Shopping Cart</source>
        <translation>注意：所有內容頁面（包括購物車）都會顯示在這個框架中</translation>
    </message>
</context>
<context>
    <name>TThumbnailImagePage</name>
    <message>
        <location filename="../TThumbnailImagePage.cpp" line="81"/>
        <source>Thumbnail Image Bounds</source>
        <translation>縮圖範圍</translation>
    </message>
    <message>
        <location filename="../TThumbnailImagePage.cpp" line="82"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../TThumbnailImagePage.cpp" line="83"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>TWorkflowPage</name>
    <message>
        <location filename="../TWorkflowPage.cpp" line="118"/>
        <source>Here you can modify the actions that the web server will take when an order is received. </source>
        <translation>您可以在這裡修改網站伺服器收到訂單時要執行的動作。</translation>
    </message>
    <message>
        <location filename="../TWorkflowPage.cpp" line="119"/>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <location filename="../TWorkflowPage.cpp" line="120"/>
        <source>Display Text</source>
        <translation>顯示文字</translation>
    </message>
    <message>
        <location filename="../TWorkflowPage.cpp" line="121"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TWorkflowPage.cpp" line="122"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../TWorkflowPage.cpp" line="123"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TWorkflowPage.cpp" line="170"/>
        <source>Are you sure you want to remove this workflow?</source>
        <translation>確定要移除這個工作流程嗎？</translation>
    </message>
</context>
<context>
    <name>TfrmAdmin</name>
    <message>
        <location filename="../TfrmAdmin.cpp" line="169"/>
        <source>Administration</source>
        <translation>商店管理</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="172"/>
        <source>Indicates that modifications need to be updated on the server.</source>
        <translation>表示變更需要更新到伺服器。</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="173"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="174"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="175"/>
        <source>&amp;Apply</source>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="176"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="264"/>
        <source>Your store has no merchant ID yet, so nothing can be sent to the server. Enter the merchant ID of your account on the hosting server on the &apos;Merchant Registration&apos; page, then update the server again.</source>
        <translation>您的商店還沒有商家代號，因此無法傳送任何資料到伺服器。請在「商家註冊」頁輸入您在主機伺服器上的帳戶商家代號，然後再更新伺服器一次。</translation>
    </message>
    <message>
        <location filename="../TfrmAdmin.cpp" line="275"/>
        <location filename="../TfrmAdmin.cpp" line="293"/>
        <source>Sending settings to the server is not part of this installation. The changes stay marked until they are sent.</source>
        <translation>這個安裝版本不包含傳送設定到伺服器的功能。變更會一直保持標記，直到送出為止。</translation>
    </message>
</context>
<context>
    <name>TfrmFreight</name>
    <message>
        <location filename="../TfrmFreight.cpp" line="56"/>
        <source>Add/Modify Freight</source>
        <translation>新增/修改運費</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="57"/>
        <source>Charge Based on SubTotal amounts</source>
        <translation>依小計金額計費</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="58"/>
        <source>Charge Based on Product Weights</source>
        <translation>依產品重量計費</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="59"/>
        <source>Charge Based on SubTotal %</source>
        <translation>依小計百分比計費</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="60"/>
        <source>Min Amount</source>
        <translation>最小金額</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="60"/>
        <source>Max Amount</source>
        <translation>最大金額</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="60"/>
        <source>Local Amount</source>
        <translation>本地金額</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="60"/>
        <source>Domestic Amount</source>
        <translation>國內金額</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="61"/>
        <source>International Amount</source>
        <translation>國際金額</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="64"/>
        <source>Min Weight Amount</source>
        <translation>最小重量</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="65"/>
        <source>Max Weight Amount</source>
        <translation>最大重量</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="66"/>
        <source>Local %</source>
        <translation>本地 %</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="67"/>
        <source>Domestic %</source>
        <translation>國內 %</translation>
    </message>
    <message>
        <location filename="../TfrmFreight.cpp" line="68"/>
        <source>International %</source>
        <translation>國際 %</translation>
    </message>
</context>
<context>
    <name>TfrmTestButton</name>
    <message>
        <location filename="../TfrmTestButton.cpp" line="37"/>
        <location filename="../TfrmTestButton.cpp" line="81"/>
        <source>Test Button Rollover</source>
        <translation>測試按鈕滑鼠移過效果</translation>
    </message>
    <message>
        <location filename="../TfrmTestButton.cpp" line="55"/>
        <source>Rollover State</source>
        <translation>滑鼠移過狀態</translation>
    </message>
    <message>
        <location filename="../TfrmTestButton.cpp" line="55"/>
        <source>Original State</source>
        <translation>原始狀態</translation>
    </message>
</context>
</TS>
