<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TFileGridModel</name>
    <message>
        <location filename="../TFileGridModel.cpp" line="21"/>
        <source>FTP Process</source>
        <translation>FTP 處理</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="22"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="23"/>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="24"/>
        <source>File DateTime</source>
        <translation>檔案日期時間</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="25"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="26"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="27"/>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <location filename="../TFileGridModel.cpp" line="54"/>
        <source>Prevents a file from being written over</source>
        <translation>防止檔案被覆寫</translation>
    </message>
</context>
<context>
    <name>TdmSiteProducer</name>
    <message>
        <location filename="../TfrmGenerating.cpp" line="26"/>
        <source>Clean Up Directory</source>
        <translation>清理目錄</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="27"/>
        <source>Generating Navigation Buttons</source>
        <translation>正在產生導覽按鈕</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="28"/>
        <source>Copying and Generating Theme Files</source>
        <translation>正在複製並產生佈景主題檔案</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="29"/>
        <source>Generating Category Tree</source>
        <translation>正在產生類別樹</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="30"/>
        <source>Generating Product Pages</source>
        <translation>正在產生產品網頁</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="31"/>
        <source>Copying required HTML pages</source>
        <translation>正在複製所需的 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="32"/>
        <source>Copying required Images</source>
        <translation>正在複製所需的圖片</translation>
    </message>
</context>
<context>
    <name>TfrmBuildWebsite</name>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="67"/>
        <source>Build Web Site</source>
        <translation>建立網站</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="68"/>
        <source>Generate Web Site</source>
        <translation>產生網站</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="69"/>
        <source>Manage Web Site Files</source>
        <translation>管理網站檔案</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="70"/>
        <source>Upload To Server</source>
        <translation>上傳到伺服器</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="88"/>
        <source>Manage &amp; Build Web site</source>
        <translation>管理及建立網站</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="115"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="119"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="154"/>
        <source>Please Select a Build Destination</source>
        <translation>請選擇建立網站的目的地</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="176"/>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="178"/>
        <source>View In Explorer</source>
        <translation>在檔案管理員中檢視</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="184"/>
        <source>Delete all Website files first</source>
        <translation>先刪除所有網站檔案</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="186"/>
        <source>Automatically Preview</source>
        <translation>自動預覽</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="191"/>
        <source>Preview Built Website</source>
        <translation>預覽已建立的網站</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="193"/>
        <source>Create Website Now</source>
        <translation>立即建立網站</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="243"/>
        <source>Prevents a file from being written over</source>
        <translation>防止檔案被覆寫</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="247"/>
        <source>Refresh File Listing</source>
        <translation>重新整理檔案清單</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="249"/>
        <source>Modify Page in Editor</source>
        <translation>在編輯器中修改網頁</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="257"/>
        <source>&amp;Upload File</source>
        <translation>上傳檔案(&amp;U)</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="258"/>
        <source>&amp;Remove File</source>
        <translation>移除檔案(&amp;R)</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="259"/>
        <source>&amp;Do Nothing</source>
        <translation>不處理(&amp;D)</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="260"/>
        <source>C&amp;hange All</source>
        <translation>全部變更(&amp;H)</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="261"/>
        <source>U&amp;pload All Files</source>
        <translation>上傳所有檔案(&amp;P)</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="262"/>
        <source>R&amp;emove All Files</source>
        <translation>移除所有檔案(&amp;E)</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="264"/>
        <source>Custom Columns</source>
        <translation>自訂欄位</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="298"/>
        <source>FTP Server Details</source>
        <translation>FTP 伺服器明細</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="312"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="317"/>
        <location filename="../TfrmBuildWebsite.cpp" line="462"/>
        <source>FTP Host</source>
        <translation>FTP 主機</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="318"/>
        <location filename="../TfrmBuildWebsite.cpp" line="463"/>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="319"/>
        <location filename="../TfrmBuildWebsite.cpp" line="464"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="320"/>
        <location filename="../TfrmBuildWebsite.cpp" line="465"/>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="321"/>
        <source>Host Directory</source>
        <translation>主機目錄</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="322"/>
        <source>Allow plain FTP when the server offers no encryption</source>
        <translation>伺服器不提供加密時允許使用未加密的 FTP</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="327"/>
        <source>Advanced FTP Options</source>
        <translation>進階 FTP 選項</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="337"/>
        <source>Connection Retries</source>
        <translation>連線重試次數</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="338"/>
        <source>Connection Timeout</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="339"/>
        <source>Proxy Name</source>
        <translation>Proxy 名稱</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="344"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="346"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="348"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="357"/>
        <source>Proxy Bypass List</source>
        <translation>Proxy 略過清單</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="362"/>
        <source>Upload Now</source>
        <translation>立即上傳</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="468"/>
        <source>The required field %1 is empty</source>
        <translation>必填欄位 %1 是空的</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="497"/>
        <source>Creating New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="497"/>
        <source>Folder Name</source>
        <translation>資料夾名稱</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="498"/>
        <source>Build Catalogue</source>
        <translation>建立型錄</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="504"/>
        <source>Error creating directory &apos;%1&apos;</source>
        <translation>建立目錄「%1」時發生錯誤</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="519"/>
        <source>The preview could not be started: no port is free on this computer.</source>
        <translation>無法啟動預覽：本機沒有可用的連接埠。</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="567"/>
        <source>Please select a file first and try again</source>
        <translation>請先選擇一個檔案後再試一次</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="583"/>
        <source>Click OK when you have saved the page.</source>
        <translation>儲存網頁後請按「確定」。</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="651"/>
        <source>There is no files which require processing. Please look at the<byte value="xd"/>
&apos;Manage Web Site Files&apos; page for details on the current status of your build directory.</source>
        <translation>沒有需要處理的檔案。請查看<byte value="xd"/>
「管理網站檔案」頁面，了解建立目錄目前的狀態。</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="675"/>
        <source>New Proxy Bypass</source>
        <translation>新增 Proxy 略過</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="675"/>
        <location filename="../TfrmBuildWebsite.cpp" line="684"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="684"/>
        <source>Modify Proxy Bypass</source>
        <translation>修改 Proxy 略過</translation>
    </message>
    <message>
        <location filename="../TfrmBuildWebsite.cpp" line="694"/>
        <source>Are you sure that you want to remove the selected Proxy Bypass?</source>
        <translation>確定要移除選取的 Proxy 略過嗎？</translation>
    </message>
</context>
<context>
    <name>TfrmGenerating</name>
    <message>
        <location filename="../TfrmGenerating.cpp" line="15"/>
        <source>Generating....</source>
        <translation>產生中....</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="18"/>
        <source>Generating your Web Site</source>
        <translation>正在產生您的網站</translation>
    </message>
    <message>
        <location filename="../TfrmGenerating.cpp" line="43"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
