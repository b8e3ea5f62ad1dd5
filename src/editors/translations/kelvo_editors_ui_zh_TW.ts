<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DeleteProductImages</name>
    <message>
        <source>Are you sure you want to delete this image%1?</source>
        <translation>確定要刪除圖片%1嗎？</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部皆是(&amp;A)</translation>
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
<context>
    <name>MakeUniqueFileName</name>
    <message>
        <source>File already exists!</source>
        <translation>檔案已經存在！</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <source>Illegal characters in File Name.</source>
        <translation>檔案名稱中含有不合法的字元。</translation>
    </message>
    <message>
        <source>Remove characters &quot;/\:*?&quot;&lt;&gt;|&quot; and spaces.</source>
        <translation>請移除字元 &quot;/\:*?&quot;&lt;&gt;|&quot; 及空格。</translation>
    </message>
</context>
<context>
    <name>TLinkHelpers</name>
    <message>
        <source>Create new HTML page</source>
        <translation>建立新的 HTML 網頁</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>The file is not a local Internet Page.</source>
        <translation>此檔案不是本機的網頁。</translation>
    </message>
    <message>
        <source>The file may not be in its Working Directory.</source>
        <translation>此檔案可能不在其工作資料夾中。</translation>
    </message>
    <message>
        <source>An error occurred while opening the file</source>
        <translation>開啟檔案時發生錯誤</translation>
    </message>
    <message>
        <source>Create E-mail Hyperlink</source>
        <translation>建立電子郵件超連結</translation>
    </message>
    <message>
        <source>Type an E-mail address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <source>(for example: sales@myshop.com)</source>
        <translation>（例如：sales@myshop.com）</translation>
    </message>
    <message>
        <source>Proceed to copy this file to your catalogue folder?</source>
        <translation>是否將此檔案複製到您的型錄資料夾？</translation>
    </message>
    <message>
        <source>The file could not be copied to your catalogue folder.</source>
        <translation>無法將檔案複製到您的型錄資料夾。</translation>
    </message>
</context>
<context>
    <name>TfrmCategory</name>
    <message>
        <source>New category</source>
        <translation>新類別</translation>
    </message>
    <message>
        <source>This category has products. Please remove all products under this </source>
        <translation>此類別含有產品。請先移除此</translation>
    </message>
    <message>
        <source>category before changing its type.</source>
        <translation>類別下的所有產品，再變更其類型。</translation>
    </message>
    <message>
        <source>This category has sub-categories. Remove all sub-categories before trying again.</source>
        <translation>此類別含有子類別。請先移除所有子類別後再試一次。</translation>
    </message>
    <message>
        <source>Category Description</source>
        <translation>類別說明</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Where to Add</source>
        <translation>新增位置</translation>
    </message>
    <message>
        <source>Create at Top</source>
        <translation>建立在最上層</translation>
    </message>
    <message>
        <source>Create Sub-Category</source>
        <translation>建立子類別</translation>
    </message>
    <message>
        <source>Type to Add</source>
        <translation>新增類型</translation>
    </message>
    <message>
        <source>Product Category</source>
        <translation>產品類別</translation>
    </message>
    <message>
        <source>Standard Category</source>
        <translation>一般類別</translation>
    </message>
    <message>
        <source>Link Item</source>
        <translation>連結項目</translation>
    </message>
    <message>
        <source>Start in Open Position</source>
        <translation>開始時展開</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>編輯說明</translation>
    </message>
    <message>
        <source>This category will enable you to create nested categories. Other Categories can be added beneath</source>
        <translation>此類別可讓您建立巢狀類別，其下可以再加入其他類別</translation>
    </message>
    <message>
        <source>NOTE: No page is generated for this category. Clicking the category will only display its sub-categories</source>
        <translation>注意：此類別不會產生網頁。按下此類別只會顯示其子類別</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <source>Add pages, files, emails and links</source>
        <translation>加入網頁、檔案、電子郵件及連結</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新網頁</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Insert Email</source>
        <translation>插入電子郵件</translation>
    </message>
    <message>
        <source>Edit Page</source>
        <translation>編輯網頁</translation>
    </message>
    <message>
        <source>View Page</source>
        <translation>檢視網頁</translation>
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
<context>
    <name>TfrmTextEdit</name>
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
