<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TBrandPictures</name>
    <message>
        <source>Your online shop, built on your desktop</source>
        <translation>在您的桌面上建立網路商店</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kelvo</source>
        <translation>關於 Kelvo</translation>
    </message>
    <message>
        <source>Kelvo Tallyshop Brisk</source>
        <translation>Kelvo Tallyshop Brisk</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Build and run your online shop from your desktop.</source>
        <translation>在您的桌面上建立並經營網路商店。</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>客戶支援</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmColumnChooser</name>
    <message>
        <source>Custom Columns</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Reopen Catalogue</source>
        <translation>重新開啟型錄(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>&amp;New Catalogue</source>
        <translation>新增型錄(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new catalogue</source>
        <translation>建立新的型錄</translation>
    </message>
    <message>
        <source>&amp;Open Catalogue</source>
        <translation>開啟型錄(&amp;O)</translation>
    </message>
    <message>
        <source>Open an existing catalogue</source>
        <translation>開啟現有的型錄</translation>
    </message>
    <message>
        <source>&amp;Close Catalogue</source>
        <translation>關閉型錄(&amp;C)</translation>
    </message>
    <message>
        <source>Close the current catalogue</source>
        <translation>關閉目前的型錄</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Save the store settings of the catalogue</source>
        <translation>儲存型錄的商店設定</translation>
    </message>
    <message>
        <source>&amp;Import Products</source>
        <translation>匯入產品(&amp;I)</translation>
    </message>
    <message>
        <source>Import products from another database or a text file</source>
        <translation>從其他資料庫或文字檔匯入產品</translation>
    </message>
    <message>
        <source>Import Categories</source>
        <translation>匯入類別</translation>
    </message>
    <message>
        <source>Import categories from another database or a text file</source>
        <translation>從其他資料庫或文字檔匯入類別</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>Close the catalogue and end the program</source>
        <translation>關閉型錄並結束程式</translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation>商店管理(&amp;A)</translation>
    </message>
    <message>
        <source>Set up your store: company, theme, tax, freight and payment</source>
        <translation>設定您的商店：公司、佈景主題、稅金、運費與付款方式</translation>
    </message>
    <message>
        <source>&amp;Build Web Site</source>
        <translation>建立網站(&amp;B)</translation>
    </message>
    <message>
        <source>Generate your web site and publish it</source>
        <translation>產生並發佈您的網站</translation>
    </message>
    <message>
        <source>&amp;Customer Management</source>
        <translation>客戶管理(&amp;C)</translation>
    </message>
    <message>
        <source>Download orders and look after your customers</source>
        <translation>下載訂單並管理您的客戶</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Show the help contents</source>
        <translation>顯示說明目錄</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Visit the Kelvo home page</source>
        <translation>造訪 Kelvo 首頁</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Version and support information</source>
        <translation>版本與支援資訊</translation>
    </message>
    <message>
        <source>&amp;Add Category</source>
        <translation>新增類別(&amp;A)</translation>
    </message>
    <message>
        <source>Add a category to the catalogue</source>
        <translation>在型錄中新增類別</translation>
    </message>
    <message>
        <source>&amp;Modify Category</source>
        <translation>修改類別(&amp;M)</translation>
    </message>
    <message>
        <source>Change the selected category</source>
        <translation>修改選取的類別</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>刪除類別(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the selected category and its products</source>
        <translation>刪除選取的類別及其產品</translation>
    </message>
    <message>
        <source>&amp;Full Expand</source>
        <translation>全部展開(&amp;F)</translation>
    </message>
    <message>
        <source>Open every branch of the category tree</source>
        <translation>展開類別樹的所有分支</translation>
    </message>
    <message>
        <source>F&amp;ull Collapse</source>
        <translation>全部摺疊(&amp;U)</translation>
    </message>
    <message>
        <source>Close every branch of the category tree</source>
        <translation>摺疊類別樹的所有分支</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add a product to the selected category</source>
        <translation>在選取的類別中新增產品</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Change the selected product</source>
        <translation>修改選取的產品</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Remove the selected product</source>
        <translation>移除選取的產品</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Store the changes of the product</source>
        <translation>儲存產品的變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Throw away the changes of the product</source>
        <translation>放棄產品的變更</translation>
    </message>
    <message>
        <source>Custom Columns</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <source>Choose the columns of the product list</source>
        <translation>選擇產品清單要顯示的欄位</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一筆</translation>
    </message>
    <message>
        <source>Go to the first product</source>
        <translation>移到第一個產品</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>上一筆</translation>
    </message>
    <message>
        <source>Go to the previous product</source>
        <translation>移到上一個產品</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一筆</translation>
    </message>
    <message>
        <source>Go to the next product</source>
        <translation>移到下一個產品</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後一筆</translation>
    </message>
    <message>
        <source>Go to the last product</source>
        <translation>移到最後一個產品</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Customer Management</source>
        <translation>客戶管理</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>商店管理</translation>
    </message>
    <message>
        <source>Build Web Site</source>
        <translation>建立網站</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Filter On</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Allows you view all your products at once</source>
        <translation>取消勾選即可一次檢視所有產品</translation>
    </message>
    <message>
        <source>The categories of your catalogue; drop a product on a category to move it there</source>
        <translation>型錄的類別；將產品拖放到類別上即可移到該類別</translation>
    </message>
    <message>
        <source>PRODUCTS</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Product Count</source>
        <translation>產品數量</translation>
    </message>
    <message>
        <source>The products of the selected category; drag a product onto another category</source>
        <translation>選取類別中的產品；可將產品拖曳到其他類別</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move the product one place up</source>
        <translation>將產品上移一個位置</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move the product one place down</source>
        <translation>將產品下移一個位置</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>There is no last catalogue</source>
        <translation>沒有上次使用的型錄</translation>
    </message>
    <message>
        <source>Save changes to catalogue &apos;%1?&apos;</source>
        <translation>是否儲存型錄「%1」的變更？</translation>
    </message>
    <message>
        <source>Product Catalogue</source>
        <translation>產品型錄</translation>
    </message>
    <message>
        <source>Open Catalogue</source>
        <translation>開啟型錄</translation>
    </message>
    <message>
        <source>Catalogue Files (*.tally)</source>
        <translation>型錄檔案 (*.tally)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no longer exists</source>
        <translation>「%1」已不存在</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the current category?</source>
        <translation>確定要刪除目前的類別嗎？</translation>
    </message>
    <message>
        <source>This category may have products which will also delete. Continue?</source>
        <translation>此類別可能含有產品，產品也將一併刪除。是否繼續？</translation>
    </message>
    <message>
        <source>A category is required first. Please create one first <byte value="xd"/>
and try to add a product again.</source>
        <translation>必須先有類別。請先建立類別，<byte value="xd"/>
再重新新增產品。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the current selected product?</source>
        <translation>確定要移除目前選取的產品嗎？</translation>
    </message>
    <message>
        <source>&apos;Customer Management&apos; application not located. <byte value="xd"/>
 Please ensure you have installed this application correctly.</source>
        <translation>找不到「客戶管理」程式。<byte value="xd"/>
請確認已正確安裝此程式。</translation>
    </message>
    <message>
        <source>No &apos;Customer Management&apos; file has been chosen to open.<byte value="xd"/>
Please select a file from the &apos;Administration&apos; form first.</source>
        <translation>尚未選擇要開啟的「客戶管理」檔案。<byte value="xd"/>
請先在「商店管理」視窗中選擇檔案。</translation>
    </message>
    <message>
        <source>An unknown error occurred while trying to execute the &apos;Customer Management&apos;</source>
        <translation>執行「客戶管理」時發生未知的錯誤</translation>
    </message>
    <message>
        <source>An error occurred while trying to execute your Internet Browser.</source>
        <translation>啟動網際網路瀏覽器時發生錯誤。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>產品代碼</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>產品名稱</translation>
    </message>
    <message>
        <source>Price Exc.Tax</source>
        <translation>未稅價格</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Freight Local</source>
        <translation>本地運費</translation>
    </message>
    <message>
        <source>Freight Dom</source>
        <translation>國內運費</translation>
    </message>
    <message>
        <source>Freight Int</source>
        <translation>國際運費</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>稅別</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image%1?</source>
        <translation>確定要刪除圖片%1嗎？</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部皆是(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TfrmNewCatalogue</name>
    <message>
        <source>Creating New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>資料夾名稱</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Error creating directory &apos;%1&apos;</source>
        <translation>建立資料夾「%1」時發生錯誤</translation>
    </message>
    <message>
        <source>The required field %1 is empty</source>
        <translation>必填欄位「%1」是空的</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Illegal characters in File Name.</source>
        <translation>檔案名稱中含有不合法的字元。</translation>
    </message>
    <message>
        <source>Create New Catalogue</source>
        <translation>建立新型錄</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>TfrmWelcome</name>
    <message>
        <source>Kelvo Tallyshop Brisk</source>
        <translation>Kelvo Tallyshop Brisk</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您要做什麼？</translation>
    </message>
    <message>
        <source>Open an E&amp;xisting Catalogue</source>
        <translation>開啟現有的型錄(&amp;X)</translation>
    </message>
    <message>
        <source>Open Your L&amp;ast Catalogue</source>
        <translation>開啟上次使用的型錄(&amp;A)</translation>
    </message>
    <message>
        <source>Create a &amp;New Catalogue</source>
        <translation>建立新型錄(&amp;N)</translation>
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
</TS>
