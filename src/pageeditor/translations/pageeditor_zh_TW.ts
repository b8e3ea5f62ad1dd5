<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../ui/DialogButtons.cpp" line="11"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../ui/DialogButtons.cpp" line="12"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TPageDocument</name>
    <message>
        <location filename="../core/TPageCharset.cpp" line="141"/>
        <location filename="../core/TPageCharset.cpp" line="148"/>
        <source>The page is not valid %1 text.</source>
        <translation>此頁面不是有效的 %1 文字。</translation>
    </message>
    <message>
        <location filename="../core/TPageCharset.cpp" line="171"/>
        <source>The character set %1 is not known.</source>
        <translation>無法辨識字元集 %1。</translation>
    </message>
    <message>
        <location filename="../core/TTemplateTags.cpp" line="363"/>
        <source>The page holds text that the editor uses to keep template tags.</source>
        <translation>此頁面含有編輯器用來保留範本標記的文字。</translation>
    </message>
    <message>
        <location filename="../core/TPageDocument.cpp" line="27"/>
        <source>Cannot open the file %1: %2</source>
        <translation>無法開啟檔案 %1：%2</translation>
    </message>
    <message>
        <location filename="../core/TPageDocument.cpp" line="35"/>
        <source>Framesets can not be opened</source>
        <translation>無法開啟框架集頁面</translation>
    </message>
    <message>
        <location filename="../core/TPageDocument.cpp" line="65"/>
        <source>The page is too large for the WYSIWYG view.</source>
        <translation>此頁面太大，無法在所見即所得檢視中編輯。</translation>
    </message>
    <message>
        <location filename="../core/TPageDocument.cpp" line="83"/>
        <source>The template tag %1 stands where the WYSIWYG view cannot keep it.</source>
        <translation>範本標記 %1 所在的位置無法在所見即所得檢視中保留。</translation>
    </message>
    <message>
        <location filename="../core/TPageDocument.cpp" line="134"/>
        <source>Cannot write the file %1: %2</source>
        <translation>無法寫入檔案 %1：%2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="46"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="46"/>
        <source>Block Quote</source>
        <translation>引文區塊</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="47"/>
        <source>Division</source>
        <translation>區塊</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="47"/>
        <source>Formatted</source>
        <translation>預先格式化</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="48"/>
        <source>Heading 1</source>
        <translation>標題 1</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="48"/>
        <source>Heading 2</source>
        <translation>標題 2</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="49"/>
        <source>Heading 3</source>
        <translation>標題 3</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="49"/>
        <source>Heading 4</source>
        <translation>標題 4</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="50"/>
        <source>Heading 5</source>
        <translation>標題 5</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="50"/>
        <source>Heading 6</source>
        <translation>標題 6</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="51"/>
        <source>Normal</source>
        <translation>一般段落</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TColorBox</name>
    <message>
        <location filename="../ui/TColorBox.cpp" line="35"/>
        <source>(none)</source>
        <translation>(無)</translation>
    </message>
    <message>
        <location filename="../ui/TColorBox.cpp" line="38"/>
        <source>Choose a colour</source>
        <translation>選擇色彩</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TfrmAbout</name>
    <message>
        <location filename="../ui/TfrmAbout.cpp" line="17"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location filename="../ui/TfrmAbout.cpp" line="24"/>
        <source>Kelvo HTML Editor</source>
        <translation>Kelvo HTML 編輯器</translation>
    </message>
    <message>
        <location filename="../ui/TfrmAbout.cpp" line="26"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../ui/TfrmAbout.cpp" line="38"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../ui/TfrmAbout.cpp" line="45"/>
        <source>An error occurred while trying to execute your Internet Browser.</source>
        <translation>啟動網際網路瀏覽器時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TfrmImage</name>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="40"/>
        <location filename="../ui/TfrmImage.cpp" line="137"/>
        <source>Image Properties</source>
        <translation>圖片內容</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="60"/>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="64"/>
        <source>Image Source:</source>
        <translation>圖片來源：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="67"/>
        <source>Alternative Text:</source>
        <translation>替代文字：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="69"/>
        <source>Default Hyperlink:</source>
        <translation>預設超連結：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="73"/>
        <source>Location:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="74"/>
        <source>Target Frame:</source>
        <translation>目標框架：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="78"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="83"/>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="88"/>
        <source>Alignment:</source>
        <translation>對齊方式：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="89"/>
        <source>Border Thickness:</source>
        <translation>框線粗細：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="90"/>
        <source>Horizontal Spacing:</source>
        <translation>水平間距：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="91"/>
        <source>Vertical Spacing:</source>
        <translation>垂直間距：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="94"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="96"/>
        <source>Specify Size:</source>
        <translation>指定大小：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="99"/>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="100"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="103"/>
        <location filename="../ui/TfrmImage.cpp" line="105"/>
        <source>in Pixels</source>
        <translation>以像素</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="104"/>
        <location filename="../ui/TfrmImage.cpp" line="106"/>
        <source>in Percent</source>
        <translation>以百分比</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="123"/>
        <source>Keep Aspect Ratio</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="124"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="129"/>
        <source>Appearence</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="138"/>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp *.ico)</source>
        <translation>所有圖片 (*.gif *.jpg *.jpeg *.png *.bmp *.ico)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="138"/>
        <source>GIF Image (*.gif)</source>
        <translation>GIF 圖片 (*.gif)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="139"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG 圖片檔 (*.jpg)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmImage.cpp" line="139"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG 圖片檔 (*.jpeg)</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TfrmInsertHTML</name>
    <message>
        <location filename="../ui/TfrmInsertHTML.cpp" line="14"/>
        <source>Insert raw HTML</source>
        <translation>插入 HTML 原始碼</translation>
    </message>
    <message>
        <location filename="../ui/TfrmInsertHTML.cpp" line="17"/>
        <source>HTML:</source>
        <translation>HTML：</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TfrmMain</name>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="95"/>
        <location filename="../ui/TfrmMain.cpp" line="282"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="96"/>
        <location filename="../ui/TfrmMain.cpp" line="184"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="97"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="137"/>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="140"/>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="142"/>
        <source>Open HTML Page</source>
        <translation>開啟 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="143"/>
        <source>HTML PAGE (*.htm *.html)</source>
        <translation>HTML 網頁 (*.htm *.html)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="143"/>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="151"/>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="152"/>
        <source>Save &amp;As</source>
        <translation>另存新檔(&amp;A)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="153"/>
        <source>P&amp;roperties...</source>
        <translation>內容(&amp;R)...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="154"/>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="155"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="167"/>
        <location filename="../ui/TfrmMain.cpp" line="338"/>
        <location filename="../ui/TfrmMain.cpp" line="357"/>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="168"/>
        <location filename="../ui/TfrmMain.cpp" line="338"/>
        <location filename="../ui/TfrmMain.cpp" line="357"/>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="169"/>
        <location filename="../ui/TfrmMain.cpp" line="339"/>
        <location filename="../ui/TfrmMain.cpp" line="359"/>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="170"/>
        <location filename="../ui/TfrmMain.cpp" line="339"/>
        <location filename="../ui/TfrmMain.cpp" line="359"/>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="171"/>
        <location filename="../ui/TfrmMain.cpp" line="339"/>
        <location filename="../ui/TfrmMain.cpp" line="360"/>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="172"/>
        <source>De&amp;lete</source>
        <translation>刪除(&amp;L)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="173"/>
        <location filename="../ui/TfrmMain.cpp" line="340"/>
        <location filename="../ui/TfrmMain.cpp" line="361"/>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="175"/>
        <source>&amp;Find</source>
        <translation>尋找(&amp;F)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="176"/>
        <location filename="../ui/TfrmMain.cpp" line="362"/>
        <source>U&amp;nlink</source>
        <translation>移除連結(&amp;N)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="177"/>
        <source>Remove Text Format</source>
        <translation>移除文字格式</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="180"/>
        <source>&amp;Image...</source>
        <translation>圖片(&amp;I)...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="181"/>
        <source>Insert Image</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="182"/>
        <source>&amp;Hyperlink...</source>
        <translation>超連結(&amp;H)...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="183"/>
        <source>Insert Hyperlink</source>
        <translation>插入超連結</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="186"/>
        <source>&amp;Show Borders</source>
        <translation>顯示框線(&amp;S)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="190"/>
        <source>Show &amp;Details</source>
        <translation>顯示詳細資料(&amp;D)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="193"/>
        <source>Show hidden tags</source>
        <translation>顯示隱藏的標記</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="195"/>
        <source>&amp;Preview in Browser</source>
        <translation>在瀏覽器中預覽(&amp;P)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="196"/>
        <source>Preview in browser</source>
        <translation>在瀏覽器中預覽</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="198"/>
        <source>Insert Table...</source>
        <translation>插入表格...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="199"/>
        <location filename="../ui/TfrmMain.cpp" line="319"/>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="203"/>
        <source>Insert Row</source>
        <translation>插入列</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="203"/>
        <source>Insert Col</source>
        <translation>插入欄</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="203"/>
        <source>Inset Cell</source>
        <translation>插入儲存格</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="203"/>
        <source>Delete Row</source>
        <translation>刪除列</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="204"/>
        <source>Delete Col</source>
        <translation>刪除欄</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="204"/>
        <source>Delete Cell</source>
        <translation>刪除儲存格</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="204"/>
        <source>&amp;Merge Cells</source>
        <translation>合併儲存格(&amp;M)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="204"/>
        <source>&amp;Split Cells</source>
        <translation>分割儲存格(&amp;S)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="215"/>
        <source>&amp;Make Absolute</source>
        <translation>設為絕對位置(&amp;M)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="215"/>
        <source>&amp;Above Text</source>
        <translation>置於文字上方(&amp;A)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="215"/>
        <source>Bring For&amp;ward</source>
        <translation>上移一層(&amp;W)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="215"/>
        <source>Bring To &amp;Front</source>
        <translation>移到最上層(&amp;F)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="216"/>
        <source>Below &amp;Text</source>
        <translation>置於文字下方(&amp;T)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="216"/>
        <source>Send Bac&amp;kward</source>
        <translation>下移一層(&amp;K)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="216"/>
        <source>Send To &amp;Back</source>
        <translation>移到最下層(&amp;B)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="222"/>
        <source>Make Absulute</source>
        <translation>設為絕對位置</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="224"/>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="226"/>
        <source>Select Foreground Color</source>
        <translation>選擇前景色彩</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="227"/>
        <source>Select Background Color</source>
        <translation>選擇背景色彩</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="229"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="230"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="231"/>
        <source>Underscore</source>
        <translation>底線</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="232"/>
        <source>Left Justify</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="233"/>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="234"/>
        <source>Right Justify</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="235"/>
        <source>Numbered List</source>
        <translation>編號清單</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="236"/>
        <source>Bulleted List</source>
        <translation>項目符號清單</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="237"/>
        <source>Outdent</source>
        <translation>減少縮排</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="238"/>
        <source>Indent</source>
        <translation>增加縮排</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="254"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="256"/>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="259"/>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="261"/>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="262"/>
        <source>&amp;Toolbar</source>
        <translation>工具列(&amp;T)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="266"/>
        <source>&amp;Table</source>
        <translation>表格(&amp;T)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="269"/>
        <source>&amp;Position</source>
        <translation>位置(&amp;P)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="271"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="287"/>
        <source>Text Format</source>
        <translation>文字格式</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="291"/>
        <source>Select Style</source>
        <translation>選擇樣式</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="295"/>
        <source>Select Font</source>
        <translation>選擇字型</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="300"/>
        <source>Select Font Size</source>
        <translation>選擇字型大小</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="340"/>
        <source>&amp;Unlink</source>
        <translation>移除連結(&amp;U)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="340"/>
        <source>Remove &amp;TextFormat</source>
        <translation>移除文字格式(&amp;T)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="360"/>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="362"/>
        <source>&amp;Link</source>
        <translation>連結(&amp;L)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="406"/>
        <source>Framesets can not be opened</source>
        <translation>無法開啟框架集頁面</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="433"/>
        <source>The page could not be shown in the WYSIWYG view.</source>
        <translation>無法在所見即所得檢視中顯示此頁面。</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="454"/>
        <source>This page opens in the HTML view only: %1</source>
        <translation>此頁面只能在 HTML 檢視中開啟：%1</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="464"/>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="467"/>
        <source>No Title</source>
        <translation>無標題</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="469"/>
        <location filename="../ui/TfrmMain.cpp" line="565"/>
        <location filename="../ui/TfrmMain.cpp" line="575"/>
        <location filename="../ui/TfrmMain.cpp" line="641"/>
        <source>Kelvo HTML Editor</source>
        <translation>Kelvo HTML 編輯器</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="575"/>
        <source>Would you like to save changes?</source>
        <translation>要儲存變更嗎？</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="613"/>
        <source>Save HTML Page</source>
        <translation>儲存 HTML 網頁</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="615"/>
        <source>HTML Page (*.htm)</source>
        <translation>HTML 網頁 (*.htm)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="615"/>
        <source>Text File (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="641"/>
        <source>Changes have been detected. Would you like to save now?</source>
        <translation>頁面已有變更。要現在儲存嗎？</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="692"/>
        <source>Hyperlink</source>
        <translation>超連結</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="692"/>
        <source>URL:</source>
        <translation>網址：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="726"/>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <location filename="../ui/TfrmMain.cpp" line="726"/>
        <source>Find what:</source>
        <translation>尋找目標：</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TfrmPageProp</name>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="23"/>
        <source>Page Properties</source>
        <translation>網頁內容</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="29"/>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="36"/>
        <source>Background Color:</source>
        <translation>背景色彩：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="37"/>
        <source>Link Color:</source>
        <translation>連結色彩：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="38"/>
        <source>Visited Link Color:</source>
        <translation>已造訪連結色彩：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="39"/>
        <source>Active Link Color:</source>
        <translation>作用中連結色彩：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="46"/>
        <source>Load...</source>
        <translation>載入...</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="51"/>
        <location filename="../ui/TfrmPageProp.cpp" line="56"/>
        <source>Background Image:</source>
        <translation>背景圖片：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="57"/>
        <source>All (*.jpg *.jpeg *.gif *.png *.bmp *.ico)</source>
        <translation>所有圖片 (*.jpg *.jpeg *.gif *.png *.bmp *.ico)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="57"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG 圖片檔 (*.jpg)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="58"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG 圖片檔 (*.jpeg)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="58"/>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>CompuServe GIF 圖片 (*.gif)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="58"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>點陣圖 (*.bmp)</translation>
    </message>
    <message>
        <location filename="../ui/TfrmPageProp.cpp" line="59"/>
        <source>Icons (*.ico)</source>
        <translation>圖示 (*.ico)</translation>
    </message>
</context>
<context>
    <name>kelvo::pageeditor::TfrmTable</name>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="28"/>
        <source>Table Properties</source>
        <translation>表格內容</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="32"/>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="34"/>
        <source>Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="35"/>
        <source>Cols:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="36"/>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="38"/>
        <source>Border:</source>
        <translation>框線：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="41"/>
        <source>Cells</source>
        <translation>儲存格</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="43"/>
        <source>Background Color:</source>
        <translation>背景色彩：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="45"/>
        <source>Caption:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="47"/>
        <source>No Wrap</source>
        <translation>不換行</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="53"/>
        <source>Padding and Spacing</source>
        <translation>邊距與間距</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="55"/>
        <source>Padding:</source>
        <translation>內距：</translation>
    </message>
    <message>
        <location filename="../ui/TfrmTable.cpp" line="56"/>
        <source>Spacing:</source>
        <translation>間距：</translation>
    </message>
</context>
</TS>
