<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>HeadlessAddImage</name>
    <message>
        <location filename="../core/HeadlessAddImage.cpp" line="39"/>
        <source>Adds a picture to a product as Add New Product Image does (scaled to the store&apos;s large image and thumbnail settings) and prints the files written; --existing adds a picture already in the catalogue&apos;s images folder, --no-thumbnail makes no thumbnail.</source>
        <translation>如「加入新的產品圖片」一般為產品加入圖片（依商店的大圖與縮圖設定縮放）並列出寫入的檔案；--existing 加入型錄圖片資料夾中已有的圖片，--no-thumbnail 不製作縮圖。</translation>
    </message>
    <message>
        <location filename="../core/HeadlessAddImage.cpp" line="56"/>
        <source>Unknown option %1.</source>
        <translation>未知的選項 %1。</translation>
    </message>
    <message>
        <location filename="../core/HeadlessAddImage.cpp" line="57"/>
        <location filename="../core/HeadlessAddImage.cpp" line="66"/>
        <source>Usage: TallyBrisk %1</source>
        <translation>用法：TallyBrisk %1</translation>
    </message>
    <message>
        <location filename="../core/HeadlessAddImage.cpp" line="75"/>
        <source>An error occurred while opening catalogue file</source>
        <translation>開啟型錄檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../core/HeadlessAddImage.cpp" line="89"/>
        <source>The catalogue has no product %1.</source>
        <translation>型錄中沒有產品 %1。</translation>
    </message>
</context>
<context>
    <name>MakeUniqueFileName</name>
    <message>
        <location filename="../core/TFileNames.cpp" line="40"/>
        <source>File already exists!</source>
        <translation>檔案已經存在！</translation>
    </message>
    <message>
        <location filename="../core/TFileNames.cpp" line="41"/>
        <source>New Name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <location filename="../core/TFileNames.cpp" line="44"/>
        <source>Illegal characters in File Name.</source>
        <translation>檔案名稱中含有不合法的字元。</translation>
    </message>
    <message>
        <location filename="../core/TFileNames.cpp" line="45"/>
        <source>Remove characters &quot;/\:*?&quot;&lt;&gt;|&quot; and spaces.</source>
        <translation>請移除字元 &quot;/\:*?&quot;&lt;&gt;|&quot; 及空格。</translation>
    </message>
</context>
<context>
    <name>TPictureFile</name>
    <message>
        <location filename="../core/TPictureFile.cpp" line="239"/>
        <location filename="../core/TPictureFile.cpp" line="260"/>
        <location filename="../core/TPictureFile.cpp" line="277"/>
        <source>The picture %1 cannot be read: %2</source>
        <translation>無法讀取圖片 %1：%2</translation>
    </message>
    <message>
        <location filename="../core/TPictureFile.cpp" line="271"/>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>圖片太大（%1 x %2 像素）。</translation>
    </message>
    <message>
        <location filename="../core/TPictureFile.cpp" line="391"/>
        <source>The GIF picture could not be written.</source>
        <translation>無法寫入 GIF 圖片。</translation>
    </message>
    <message>
        <location filename="../core/TPictureFile.cpp" line="415"/>
        <source>The file %1 already exists.</source>
        <translation>檔案 %1 已經存在。</translation>
    </message>
    <message>
        <location filename="../core/TPictureFile.cpp" line="416"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>無法寫入檔案 %1：%2</translation>
    </message>
</context>
<context>
    <name>TProductImages</name>
    <message>
        <location filename="../core/TProductImages.cpp" line="88"/>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="94"/>
        <source>The store&apos;s large images have no picture format. Choose JPG or GIF in the image settings of the Administration window.</source>
        <translation>商店的大圖沒有設定圖片格式。請在管理視窗的圖片設定中選擇 JPG 或 GIF。</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="146"/>
        <source>An image outside your resource folder has been selected.</source>
        <translation>您選擇了資源資料夾以外的圖片。</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="147"/>
        <source>Only images inside this folder can be selected.</source>
        <translation>只能選擇此資料夾中的圖片。</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="152"/>
        <source>The picture %1 cannot be read.</source>
        <translation>無法讀取圖片 %1。</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="222"/>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="222"/>
        <source>New Name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="231"/>
        <location filename="../core/TProductImages.cpp" line="236"/>
        <source>There was an error renaming file</source>
        <translation>重新命名檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="256"/>
        <source>There was an error deleting image. Please ensure</source>
        <translation>刪除圖片時發生錯誤。請確認</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="258"/>
        <source>that the image isn&apos;t being used or set to read only</source>
        <translation>該圖片沒有被使用中，也沒有設為唯讀</translation>
    </message>
    <message>
        <location filename="../core/TProductImages.cpp" line="248"/>
        <source>Are you sure you want to delete this image%1?</source>
        <translation>確定要刪除圖片%1嗎？</translation>
    </message>
</context>
</TS>
