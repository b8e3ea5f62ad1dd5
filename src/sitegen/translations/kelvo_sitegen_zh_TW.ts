<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>HeadlessGenerate</name>
    <message>
        <location filename="../HeadlessGenerate.cpp" line="37"/>
        <source>Generates the web site of the catalogue into its site folder, as the Build Web Site command does; --clean deletes the site files first.</source>
        <translation>如同「建立網站」指令，將目錄的網站產生到其網站資料夾；--clean 會先刪除網站檔案。</translation>
    </message>
    <message>
        <location filename="../HeadlessGenerate.cpp" line="50"/>
        <source>Usage: TallyBrisk --generate CATALOGUE.tally [--clean]</source>
        <translation>用法：TallyBrisk --generate 目錄.tally [--clean]</translation>
    </message>
    <message>
        <location filename="../HeadlessGenerate.cpp" line="55"/>
        <location filename="../filemanager/THeadlessCatalogue.cpp" line="29"/>
        <source>An error occurred while opening catalogue file</source>
        <translation>開啟型錄檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../HeadlessGenerate.cpp" line="76"/>
        <source>%1 pages generated, %2 files changed. The site is in %3</source>
        <translation>已產生 %1 個網頁，變更了 %2 個檔案。網站位於 %3</translation>
    </message>
</context>
<context>
    <name>HeadlessSiteFiles</name>
    <message>
        <location filename="../filemanager/HeadlessSiteFiles.cpp" line="32"/>
        <source>Prints the site file listing: status, preserve mark (P), type, size and name of every file; --refresh lists the site folder first, as Refresh File Listing does.</source>
        <translation>列出網站檔案清單：每個檔案的狀態、保留標記 (P)、類型、大小及名稱；--refresh 會如同「重新整理檔案清單」先列出網站資料夾。</translation>
    </message>
    <message>
        <location filename="../filemanager/HeadlessSiteFiles.cpp" line="54"/>
        <source>Usage: TallyBrisk %1</source>
        <translation>用法：TallyBrisk %1</translation>
    </message>
    <message>
        <location filename="../filemanager/HeadlessSiteFiles.cpp" line="63"/>
        <source>The catalogue has no site folder yet; generate the site first.</source>
        <translation>此型錄尚無網站資料夾；請先產生網站。</translation>
    </message>
</context>
<context>
    <name>SiteFolder</name>
    <message>
        <location filename="../SiteFolder.cpp" line="67"/>
        <source>You cannot select the root of a directory as the destination.</source>
        <translation>您不能選擇磁碟的根目錄作為目的地。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="70"/>
        <source>You cannot select anywhere inside your Windows directory as the destination.</source>
        <translation>您不能選擇系統目錄內的任何位置作為目的地。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="72"/>
        <source>You cannot select Program Files directory as the destination.</source>
        <translation>您不能選擇程式目錄作為目的地。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="73"/>
        <source>You have selected the Tallyshop main directory to create your catalogue.</source>
        <translation>您選擇了 Tallyshop 主目錄來建立您的目錄網站。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="75"/>
        <source>You have selected anywhere in the Tallyshop themes directory to create your catalogue.</source>
        <translation>您選擇了 Tallyshop 佈景主題目錄內的位置來建立您的目錄網站。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="77"/>
        <source>You have selected the Tallyshop help directory to create your catalogue.</source>
        <translation>您選擇了 Tallyshop 說明目錄來建立您的目錄網站。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="78"/>
        <source>You have selected your current project directory to create your catalogue.</source>
        <translation>您選擇了目前的專案目錄來建立您的目錄網站。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="82"/>
        <source>You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue.</source>
        <translation>您選擇了包含目前專案或 Tallyshop 主目錄的目錄來建立您的目錄網站。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="84"/>
        <source>You cannot select your home directory, or a directory that contains it, as the destination.</source>
        <translation>您不能選擇您的個人目錄或包含它的目錄作為目的地。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="91"/>
        <source>Please select or create a new directory.</source>
        <translation>請選擇或建立一個新目錄。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="108"/>
        <source>Error removing file &quot;%1&quot;.<byte value="xd"/>File may be in use or set to read only. It is recommended that the contents of the <byte value="xd"/>Build Catalogue directory is deleted via Windows Explorer and try again</source>
        <translation>移除檔案「%1」時發生錯誤。<byte value="xd"/>檔案可能正在使用中或設為唯讀。建議您透過檔案總管刪除<byte value="xd"/>建立目錄資料夾的內容後再試一次</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="122"/>
        <source>The folder &quot;%1&quot; cannot be written: %2</source>
        <translation>無法寫入資料夾「%1」：%2</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="149"/>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>無法寫入檔案「%1」：%2</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="202"/>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <location filename="../SiteFolder.cpp" line="218"/>
        <source>Error copying file &quot;%1&quot;.</source>
        <translation>複製檔案「%1」時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>TBrantleFileManager</name>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="63"/>
        <source>Do Nothing</source>
        <translation>不處理</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="64"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="65"/>
        <source>Synchronized</source>
        <translation>已同步</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="66"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="67"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="106"/>
        <source>The required field %1 is empty</source>
        <translation>必填欄位 %1 是空的</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="161"/>
        <source>An excessive amount of files have been detected. Please ensure that <byte value="xd"/>
you have selected a directory which is valid</source>
        <translation>偵測到過多的檔案。請確認<byte value="xd"/>
您選擇的是正確的目錄</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="300"/>
        <source>An error occurred when deleting this file. Please ensure that the file is not <byte value="xd"/>
set to Read Only and try again.</source>
        <translation>刪除此檔案時發生錯誤。請確認檔案沒有<byte value="xd"/>
設為唯讀後再試一次。</translation>
    </message>
    <message>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="315"/>
        <location filename="../filemanager/TBrantleFileManager.cpp" line="347"/>
        <source>Are you sure you want to delete &apos;%1&apos; from your local drive?</source>
        <translation>確定要從您的本機磁碟刪除「%1」嗎？</translation>
    </message>
</context>
<context>
    <name>TSiteCartProducer</name>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="164"/>
        <source>All prices are in</source>
        <translation>所有價格的幣別為</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="88"/>
        <source>Shopping Cart Contents</source>
        <translation>購物車內容</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="173"/>
        <source>Listed below is the contents of your shopping cart. %s To process your order, click the %s Proceed to check out %s button or %s Click here %s to continue shopping. You can remove a product simply by entering zero (0) for quantity.</source>
        <translation>以下是您購物車中的內容。%s 若要處理您的訂單，請按 %s 前往結帳 %s 按鈕，或 %s 按這裡 %s 繼續購物。只要將數量輸入為零 (0)，即可移除產品。</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="89"/>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="86"/>
        <location filename="../cart/TSiteCartProducer.cpp" line="187"/>
        <source>Please enter the quantity as a whole number, such as 1 or 2.</source>
        <translation>請以整數輸入數量，例如 1 或 2。</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="90"/>
        <source>Product%sName</source>
        <translation>產品%s名稱</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="91"/>
        <source>Product%sID</source>
        <translation>產品%s編號</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="92"/>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="93"/>
        <source>Tax %s Amount</source>
        <translation>稅 %s 金額</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="94"/>
        <source>Domestic</source>
        <translation>國內</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="95"/>
        <source>International</source>
        <translation>國際</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="96"/>
        <source>Sub-Total</source>
        <translation>小計</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="97"/>
        <source>inc. tax</source>
        <translation>含稅</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="98"/>
        <source>exc. tax</source>
        <translation>未稅</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="99"/>
        <source>Freight charges not included</source>
        <translation>不含運費</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="100"/>
        <source>Recalculate Sub Total</source>
        <translation>重新計算小計</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="101"/>
        <source>Proceed to check out</source>
        <translation>前往結帳</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="102"/>
        <source>no products in the shopping cart</source>
        <translation>購物車中沒有產品</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="104"/>
        <source>This is the domestic order sub-total. It excludes freight and any promotional discounts. It applies to purchases within</source>
        <translation>這是國內訂單小計，不含運費及任何促銷折扣，適用於以下地區內的購買：</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="106"/>
        <source>This is the international order sub-total. It excludes freight and any promotional discounts. It applies to purchases outside of</source>
        <translation>這是國際訂單小計，不含運費及任何促銷折扣，適用於以下地區以外的購買：</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="108"/>
        <source>This is the domestic tax rate. It will be applied when your order is delivered within</source>
        <translation>這是國內稅率，當您的訂單送達以下地區內時適用：</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="110"/>
        <source>This is the international tax rate. It will be applied when your order is delivered outside of</source>
        <translation>這是國際稅率，當您的訂單送達以下地區以外時適用：</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="112"/>
        <source>This is the domestic tax inclusive price. It is the price per unit that will be charged when the order is delivered within</source>
        <translation>這是國內含稅價格，即訂單送達以下地區內時每單位收取的價格：</translation>
    </message>
    <message>
        <location filename="../cart/TSiteCartProducer.cpp" line="114"/>
        <source>This is the international tax inclusive price. It is the price per unit that will be charged when the order is delivered outside of</source>
        <translation>這是國際含稅價格，即訂單送達以下地區以外時每單位收取的價格：</translation>
    </message>
</context>
<context>
    <name>TVBTreeView</name>
    <message>
        <location filename="../TVBTreeView.cpp" line="166"/>
        <source>Close folder</source>
        <translation>關閉資料夾</translation>
    </message>
    <message>
        <location filename="../TVBTreeView.cpp" line="167"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <location filename="../TVBTreeView.cpp" line="169"/>
        <source>Click to view </source>
        <translation>按一下以檢視 </translation>
    </message>
</context>
<context>
    <name>TWebTreeview</name>
    <message>
        <location filename="../TWebTreeview.cpp" line="13"/>
        <source>Field does not exist</source>
        <translation>欄位不存在</translation>
    </message>
</context>
<context>
    <name>TdmSiteProducer</name>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="440"/>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="443"/>
        <location filename="../TdmSiteProducer.cpp" line="448"/>
        <source>inc</source>
        <translation>含</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="443"/>
        <source>within</source>
        <translation>於</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="446"/>
        <source>International Orders</source>
        <translation>國際訂單</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="660"/>
        <source>Generated by</source>
        <translation>網站產生自</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="660"/>
        <source>Kelvo Tallyshop Brisk</source>
        <translation>Kelvo Tallyshop Brisk</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="700"/>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="705"/>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="723"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="723"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="724"/>
        <source>#ID</source>
        <translation>編號</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="727"/>
        <source>QTY</source>
        <translation>數量</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducer.cpp" line="751"/>
        <source>More Info</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="228"/>
        <source>Error copying file &quot;%1&quot;.</source>
        <translation>複製檔案「%1」時發生錯誤。</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="366"/>
        <source>An Attached Product File &apos;%1&apos; can not be located.<byte value="xd"/>
Please ensure that the path is correct.</source>
        <translation>找不到產品附加檔案「%1」。<byte value="xd"/>
請確認路徑正確。</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="371"/>
        <source>An error occurred while copying the Attached Product File &apos;%1&apos;</source>
        <translation>複製產品附加檔案「%1」時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="684"/>
        <source>Clean Up Directory</source>
        <translation>清理目錄</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="696"/>
        <source>Generating Navigation Buttons</source>
        <translation>產生導覽按鈕</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="714"/>
        <source>Copying and Generating Theme Files</source>
        <translation>複製並產生佈景主題檔案</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="722"/>
        <source>Copying required HTML pages</source>
        <translation>複製所需的 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="725"/>
        <source>Copying required Images</source>
        <translation>複製所需的圖片</translation>
    </message>
    <message>
        <location filename="../TdmSiteProducerRun.cpp" line="729"/>
        <source>Generating Product Pages</source>
        <translation>產生產品網頁</translation>
    </message>
</context>
</TS>
