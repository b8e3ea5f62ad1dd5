<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TBrantleImageDialog</name>
    <message>
        <location filename="../TBrantleImageDialog.cpp" line="51"/>
        <source>Image View</source>
        <translation>檢視圖片</translation>
    </message>
    <message>
        <location filename="../TBrantleImageDialog.cpp" line="52"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TLinkHelpers</name>
    <message>
        <location filename="../TLinkHelpers.cpp" line="68"/>
        <source>Create new HTML page</source>
        <translation>建立新的 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="68"/>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="96"/>
        <source>The file is not a local Internet Page.</source>
        <translation>此檔案不是本機的網頁。</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="100"/>
        <source>The file may not be in its Working Directory.</source>
        <translation>此檔案可能不在其工作資料夾中。</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="108"/>
        <source>An error occurred while opening the file</source>
        <translation>開啟檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="115"/>
        <source>Create E-mail Hyperlink</source>
        <translation>建立電子郵件超連結</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="116"/>
        <source>Type an E-mail address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="117"/>
        <source>(for example: sales@myshop.com)</source>
        <translation>（例如：sales@myshop.com）</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="145"/>
        <source>Proceed to copy this file to your catalogue folder?</source>
        <translation>是否將此檔案複製到您的型錄資料夾？</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="151"/>
        <source>The file %1 belongs to your catalogue and cannot be replaced.</source>
        <translation>檔案 %1 屬於您的型錄，不能取代。</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="154"/>
        <source>A file named %1 is already in your catalogue folder. Do you want to replace it?</source>
        <translation>您的型錄資料夾中已有名為 %1 的檔案。要取代它嗎？</translation>
    </message>
    <message>
        <location filename="../TLinkHelpers.cpp" line="161"/>
        <source>The file could not be copied to your catalogue folder.</source>
        <translation>無法將檔案複製到您的型錄資料夾。</translation>
    </message>
</context>
<context>
    <name>TfrmAttachedFile</name>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="108"/>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="117"/>
        <location filename="../TfrmAttachedFile.cpp" line="123"/>
        <source>The required field %1 is empty</source>
        <translation>必填欄位「%1」是空的</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="117"/>
        <location filename="../TfrmAttachedFile.cpp" line="138"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="123"/>
        <location filename="../TfrmAttachedFile.cpp" line="139"/>
        <source>File Type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="136"/>
        <source>Product File</source>
        <translation>產品檔案</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="137"/>
        <source>Edit Product File</source>
        <translation>編輯產品檔案</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="140"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="141"/>
        <location filename="../TfrmProducts.cpp" line="419"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="142"/>
        <location filename="../TfrmProducts.cpp" line="418"/>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="143"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmAttachedFile.cpp" line="144"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmCategory</name>
    <message>
        <location filename="../TfrmCategory.cpp" line="193"/>
        <source>New category</source>
        <translation>新類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="273"/>
        <source>This category has products. Please remove all products under this </source>
        <translation>此類別含有產品。請先移除此</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="274"/>
        <source>category before changing its type.</source>
        <translation>類別下的所有產品，再變更其類型。</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="279"/>
        <source>This category has sub-categories. Remove all sub-categories before trying again.</source>
        <translation>此類別含有子類別。請先移除所有子類別後再試一次。</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="356"/>
        <source>Category Description</source>
        <translation>類別說明</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="345"/>
        <location filename="../TfrmCategory.cpp" line="353"/>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="346"/>
        <source>Where to Add</source>
        <translation>新增位置</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="347"/>
        <source>Create at Top</source>
        <translation>建立在最上層</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="348"/>
        <source>Create Sub-Category</source>
        <translation>建立子類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="349"/>
        <source>Type to Add</source>
        <translation>新增類型</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="350"/>
        <location filename="../TfrmCategory.cpp" line="355"/>
        <source>Product Category</source>
        <translation>產品類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="351"/>
        <location filename="../TfrmCategory.cpp" line="358"/>
        <source>Standard Category</source>
        <translation>一般類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="352"/>
        <location filename="../TfrmCategory.cpp" line="363"/>
        <source>Link Item</source>
        <translation>連結項目</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="354"/>
        <source>Start in Open Position</source>
        <translation>開始時展開</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="357"/>
        <source>Edit Description</source>
        <translation>編輯說明</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="360"/>
        <source>This category will enable you to create nested categories. Other Categories can be added beneath</source>
        <translation>此類別可讓您建立巢狀類別，其下可以再加入其他類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="361"/>
        <source>NOTE: No page is generated for this category. Clicking the category will only display its sub-categories</source>
        <translation>注意：此類別不會產生網頁。按下此類別只會顯示其子類別</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="364"/>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="365"/>
        <source>Add pages, files, emails and links</source>
        <translation>加入網頁、檔案、電子郵件及連結</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="366"/>
        <source>New Page</source>
        <translation>新網頁</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="367"/>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="368"/>
        <source>Insert Email</source>
        <translation>插入電子郵件</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="369"/>
        <source>Edit Page</source>
        <translation>編輯網頁</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="370"/>
        <source>View Page</source>
        <translation>檢視網頁</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="371"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmCategory.cpp" line="372"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmCustomField</name>
    <message>
        <location filename="../TfrmCustomField.cpp" line="67"/>
        <source>Custom Field Name</source>
        <translation>自訂欄位名稱</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="70"/>
        <source>Custom Field Description</source>
        <translation>自訂欄位描述</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="74"/>
        <source>Custom Field Type</source>
        <translation>自訂欄位類型</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="86"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="101"/>
        <location filename="../TfrmCustomField.cpp" line="113"/>
        <location filename="../TfrmCustomField.cpp" line="125"/>
        <location filename="../TfrmCustomField.cpp" line="147"/>
        <source>Default Value</source>
        <translation>預設值</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="102"/>
        <location filename="../TfrmCustomField.cpp" line="114"/>
        <source>Display Size</source>
        <translation>顯示大小</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="115"/>
        <location filename="../TfrmCustomField.cpp" line="136"/>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="135"/>
        <location filename="../TfrmCustomField.cpp" line="146"/>
        <source>List of Values</source>
        <translation>值清單</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="260"/>
        <source>Edit Custom Field</source>
        <translation>編輯自訂欄位</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="263"/>
        <location filename="../TfrmProducts.cpp" line="364"/>
        <source>Single Line Edit box</source>
        <translation>單行編輯方塊</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="263"/>
        <location filename="../TfrmProducts.cpp" line="365"/>
        <source>Multiple Line Edit box</source>
        <translation>多行編輯方塊</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="264"/>
        <location filename="../TfrmProducts.cpp" line="366"/>
        <source>Check box</source>
        <translation>核取方塊</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="264"/>
        <location filename="../TfrmProducts.cpp" line="367"/>
        <source>A Selection from a list</source>
        <translation>從清單中選擇</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="265"/>
        <location filename="../TfrmProducts.cpp" line="368"/>
        <source>A Selection from a drop down list</source>
        <translation>從下拉式清單中選擇</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="267"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmCustomField.cpp" line="268"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmLinkEdit</name>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="153"/>
        <location filename="../TfrmLinkEdit.cpp" line="158"/>
        <source>The required field %1 is empty</source>
        <translation>必填欄位「%1」是空的</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="153"/>
        <location filename="../TfrmLinkEdit.cpp" line="172"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="158"/>
        <location filename="../TfrmLinkEdit.cpp" line="173"/>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="171"/>
        <source>Additional Pages</source>
        <translation>附加網頁</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="174"/>
        <source>New HTML Page</source>
        <translation>新 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="175"/>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="176"/>
        <source>Insert Email</source>
        <translation>插入電子郵件</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="177"/>
        <source>Edit HTML Page</source>
        <translation>編輯 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="178"/>
        <source>View HTML Page</source>
        <translation>檢視 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="179"/>
        <source>Target Type</source>
        <translation>目標類型</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="180"/>
        <source>Inside Contents Frame</source>
        <translation>在內容框架中</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="180"/>
        <source>Full Page</source>
        <translation>整頁</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="181"/>
        <source>New Web Browser</source>
        <translation>新的網頁瀏覽器</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="183"/>
        <source>Create as Navigation Button</source>
        <translation>建立為導覽按鈕</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="184"/>
        <source>Include this page in Web site</source>
        <translation>將此網頁納入網站</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="185"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmLinkEdit.cpp" line="186"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmProducts</name>
    <message>
        <location filename="../TfrmProducts.cpp" line="184"/>
        <source>Product Code</source>
        <translation>產品代碼</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="188"/>
        <source>Product Name</source>
        <translation>產品名稱</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="193"/>
        <source>Excluding Tax</source>
        <translation>未稅</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="195"/>
        <source>Product Price</source>
        <translation>產品價格</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="198"/>
        <source>Tax</source>
        <translation>稅別</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="201"/>
        <source>Show in Web site</source>
        <translation>在網站中顯示</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="244"/>
        <source>Thumbnail Image</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="244"/>
        <source>Large Detailed Image</source>
        <translation>大型詳細圖片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="252"/>
        <source>Alternative Description (Hint display box)</source>
        <translation>替代描述（提示顯示方塊）</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="270"/>
        <source>Generate thumbnail from &quot;New Product Image&quot; if one does not already exist</source>
        <translation>若尚無縮圖，從「新的產品圖片」產生縮圖</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="318"/>
        <source>Per Unit Weight</source>
        <translation>每單位重量</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="321"/>
        <source>Freight Charges</source>
        <translation>運費</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="324"/>
        <source>Per Unit Shipping Charges</source>
        <translation>每單位運費</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="332"/>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="333"/>
        <source>Domestic</source>
        <translation>國內</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="334"/>
        <source>International</source>
        <translation>國際</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="378"/>
        <source>Custom Fields work only when using the Active Server Pages cart.</source>
        <translation>自訂欄位只有在使用 Active Server Pages 購物車時才有作用。</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="381"/>
        <source>To create a custom field click Insert and choose New Field; to add a field made for another product choose Existing Field.</source>
        <translation>要建立自訂欄位，請按「插入」並選擇「新欄位」；要加入為其他產品建立的欄位，請選擇「現有欄位」。</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="526"/>
        <location filename="../TfrmProducts.cpp" line="530"/>
        <source>Bytes</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="527"/>
        <location filename="../TfrmProducts.cpp" line="531"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="551"/>
        <source>All (*.gif *.jpg *.jpeg *.bmp *.png)</source>
        <translation>全部 (*.gif *.jpg *.jpeg *.bmp *.png)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="551"/>
        <source>GIF Image (*.gif)</source>
        <translation>GIF 圖片 (*.gif)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="551"/>
        <source>JPEG Image (*.jpg)</source>
        <translation>JPEG 圖片 (*.jpg)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="552"/>
        <source>JPEG Image (*.jpeg)</source>
        <translation>JPEG 圖片 (*.jpeg)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="552"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>點陣圖 (*.bmp)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="552"/>
        <source>PNG Image (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="561"/>
        <location filename="../TfrmProducts.cpp" line="781"/>
        <source>Add New Product Image</source>
        <translation>加入新的產品圖片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="580"/>
        <location filename="../TfrmProducts.cpp" line="782"/>
        <source>Add Existing Product Image</source>
        <translation>加入現有的產品圖片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="649"/>
        <source>Are you sure you want to remove this custom field?</source>
        <translation>確定要移除這個自訂欄位嗎？</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="674"/>
        <source>Are you sure you want to remove this file?</source>
        <translation>確定要移除這個檔案嗎？</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="690"/>
        <source>A Product Name is required</source>
        <translation>必須輸入產品名稱</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="702"/>
        <source>The picture %1 could not be deleted.</source>
        <translation>無法刪除圖片 %1。</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="766"/>
        <source>Product Entry</source>
        <translation>產品資料</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="772"/>
        <source>Product Details</source>
        <translation>產品明細</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="773"/>
        <source>Product Image</source>
        <translation>產品圖片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="774"/>
        <source>Freight Details</source>
        <translation>運費明細</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="775"/>
        <source>Custom Fields</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="776"/>
        <source>Attached Files</source>
        <translation>附加檔案</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="777"/>
        <source>Brief Description</source>
        <translation>簡短描述</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="778"/>
        <source>Detailed Description</source>
        <translation>詳細描述</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="779"/>
        <source>Edit Description</source>
        <translation>編輯說明</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="780"/>
        <source>No Product Shot</source>
        <translation>沒有產品照片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="783"/>
        <source>Rename Product Image</source>
        <translation>重新命名產品圖片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="784"/>
        <source>Remove Product Image</source>
        <translation>移除產品圖片</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="785"/>
        <location filename="../TfrmProducts.cpp" line="792"/>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="786"/>
        <location filename="../TfrmProducts.cpp" line="788"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="787"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="789"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="790"/>
        <source>File Type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="791"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="793"/>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="794"/>
        <source>New Field</source>
        <translation>新欄位</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="795"/>
        <source>Existing Field</source>
        <translation>現有欄位</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="796"/>
        <source>&amp;Edit Field</source>
        <translation>編輯欄位(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="797"/>
        <location filename="../TfrmProducts.cpp" line="800"/>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="798"/>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="799"/>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="801"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmProducts.cpp" line="802"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmSelectCustField</name>
    <message>
        <location filename="../TfrmSelectCustField.cpp" line="85"/>
        <location filename="../TfrmSelectCustField.cpp" line="122"/>
        <source>ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <location filename="../TfrmSelectCustField.cpp" line="86"/>
        <location filename="../TfrmSelectCustField.cpp" line="123"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TfrmSelectCustField.cpp" line="120"/>
        <source>Select Custom Field</source>
        <translation>選擇自訂欄位</translation>
    </message>
    <message>
        <location filename="../TfrmSelectCustField.cpp" line="125"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmSelectCustField.cpp" line="126"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmWorkFlow</name>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="39"/>
        <source>Action to Perform</source>
        <translation>要執行的動作</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="68"/>
        <location filename="../TfrmWorkFlow.cpp" line="76"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="69"/>
        <location filename="../TfrmWorkFlow.cpp" line="77"/>
        <location filename="../TfrmWorkFlow.cpp" line="83"/>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="78"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="94"/>
        <source>Web Link</source>
        <translation>網頁連結</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="95"/>
        <source>Text on Web Link</source>
        <translation>網頁連結文字</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="96"/>
        <source>Test Link</source>
        <translation>測試連結</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="197"/>
        <source>Workflow</source>
        <translation>工作流程</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="199"/>
        <source>Email Customer</source>
        <translation>寄電子郵件給客戶</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="199"/>
        <source>Email Someone else</source>
        <translation>寄電子郵件給其他人</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="200"/>
        <source>Show the Customer a message</source>
        <translation>向客戶顯示訊息</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="200"/>
        <source>Display a web page link</source>
        <translation>顯示網頁連結</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="202"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmWorkFlow.cpp" line="203"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
