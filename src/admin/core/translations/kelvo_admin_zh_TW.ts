<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TCreditCardOptions</name>
    <message>
        <location filename="../TPaymentMethods.cpp" line="11"/>
        <source>American Express</source>
        <translation>美國運通卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="12"/>
        <source>Australian BankCard</source>
        <translation>澳洲 BankCard</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="13"/>
        <source>Diners Club</source>
        <translation>大來卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="14"/>
        <source>Discover</source>
        <translation>Discover 卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="15"/>
        <source>Mastercard</source>
        <translation>萬事達卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="16"/>
        <source>Visa</source>
        <translation>Visa 卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="17"/>
        <source>Japanese Credit Bureau Card</source>
        <translation>JCB 卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="18"/>
        <source>Bartercard</source>
        <translation>Bartercard</translation>
    </message>
</context>
<context>
    <name>TTaxRules</name>
    <message>
        <location filename="../TTaxRules.cpp" line="11"/>
        <source>Please enter a name for the tax category.</source>
        <translation>請輸入稅金類別的名稱。</translation>
    </message>
    <message>
        <location filename="../TTaxRules.cpp" line="15"/>
        <source>There is already a tax category named &apos;%1&apos;.</source>
        <translation>已經有名為「%1」的稅金類別。</translation>
    </message>
</context>
<context>
    <name>TfrmAdmin</name>
    <message>
        <location filename="../TAdminPages.cpp" line="16"/>
        <source>Select a Theme</source>
        <translation>選擇佈景主題</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="17"/>
        <source>Theme Properties</source>
        <translation>佈景主題屬性</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="18"/>
        <source>Category Properties</source>
        <translation>類別屬性</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="19"/>
        <source>Theme Buttons</source>
        <translation>佈景主題按鈕</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="20"/>
        <source>Brief Product Layout</source>
        <translation>簡要產品版面</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="21"/>
        <source>Detailed Product Layout</source>
        <translation>詳細產品版面</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="22"/>
        <source>Additional Pages</source>
        <translation>附加頁面</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="23"/>
        <source>Meta Tags</source>
        <translation>Meta 標籤</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="24"/>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="25"/>
        <source>Thumbnail Image</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="26"/>
        <source>Large Image</source>
        <translation>大圖</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="27"/>
        <source>Customer Management</source>
        <translation>客戶管理</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="28"/>
        <source>Merchant Registration</source>
        <translation>商家註冊</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="29"/>
        <source>Shopping Cart</source>
        <translation>購物車</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="30"/>
        <source>Taxation</source>
        <translation>稅金</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="31"/>
        <source>Freight</source>
        <translation>運費</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="32"/>
        <source>Promotions</source>
        <translation>促銷</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="33"/>
        <source>Workflow</source>
        <translation>工作流程</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="34"/>
        <source>Checkout Process</source>
        <translation>結帳流程</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="38"/>
        <source>Web Site Layout</source>
        <translation>網站版面</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="39"/>
        <source>Local Settings</source>
        <translation>本機設定</translation>
    </message>
    <message>
        <location filename="../TAdminPages.cpp" line="40"/>
        <source>Server Settings</source>
        <translation>伺服器設定</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="14"/>
        <source>Contact Name</source>
        <translation>聯絡人姓名</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="15"/>
        <source>Business Name</source>
        <translation>公司名稱</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="16"/>
        <source>Business Type</source>
        <translation>公司類型</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="17"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="18"/>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="19"/>
        <source>State / County</source>
        <translation>州 / 縣市</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="20"/>
        <source>Country</source>
        <translation>國家</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="21"/>
        <source>Phone Number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="22"/>
        <source>Zip Code</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="23"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="24"/>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="25"/>
        <source>Website Name</source>
        <translation>網站名稱</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="26"/>
        <source>Currency Unit</source>
        <translation>貨幣單位</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="27"/>
        <source>Weight Measurement</source>
        <translation>重量單位</translation>
    </message>
    <message>
        <location filename="../TCompanyCheck.cpp" line="32"/>
        <source>The required field %1 is empty</source>
        <translation>必填欄位「%1」是空的</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="29"/>
        <source>Credit Card</source>
        <translation>信用卡</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="29"/>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="30"/>
        <source>Cheque</source>
        <translation>支票</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="30"/>
        <source>Money Order</source>
        <translation>匯票</translation>
    </message>
    <message>
        <location filename="../TPaymentMethods.cpp" line="31"/>
        <source>Cash On Delivery</source>
        <translation>貨到付款</translation>
    </message>
</context>
<context>
    <name>TfrmFreight</name>
    <message>
        <location filename="../TFreightRanges.cpp" line="35"/>
        <source>You cannot have a minimum amount larger than the maximum amount</source>
        <translation>最小金額不能大於最大金額</translation>
    </message>
    <message>
        <location filename="../TFreightRanges.cpp" line="37"/>
        <source>A freight range with this minimum and maximum already exists. Change the range, or press Cancel to keep the existing one.</source>
        <translation>已經有相同最小值與最大值的運費範圍。請修改範圍，或按「取消」保留現有的範圍。</translation>
    </message>
    <message>
        <location filename="../TFreightRanges.cpp" line="40"/>
        <source>The values that you entered overlap an existing subtotal range or may be incorrect. </source>
        <translation>您輸入的數值與現有的小計範圍重疊，或可能不正確。</translation>
    </message>
    <message>
        <location filename="../TFreightRanges.cpp" line="43"/>
        <source>For example, you may have entered a freight range $20.00 to $30.00, where there already exists a freight range from $0.00 to $20.00. The range that you would need to add is $20.01 to $30.00.</source>
        <translation>例如，您可能輸入了 $20.00 至 $30.00 的運費範圍，而已經有 $0.00 至 $20.00 的運費範圍。您需要新增的範圍是 $20.01 至 $30.00。</translation>
    </message>
</context>
<context>
    <name>kelvo::admin</name>
    <message>
        <location filename="../TSettingsCommand.cpp" line="51"/>
        <source>Usage: TallyBrisk %1</source>
        <translation>用法：TallyBrisk %1</translation>
    </message>
    <message>
        <location filename="../TSettingsCommand.cpp" line="62"/>
        <source>Prints every store setting of the catalogue as Path=Value, or the named ones (get); set changes settings with the Administration window&apos;s rules and saves the catalogue; set-secret reads a password from standard input.</source>
        <translation>以 Path=Value 列出型錄的每一項商店設定，或只列出指定的設定（get）；set 依商店管理視窗的規則變更設定並儲存型錄；set-secret 從標準輸入讀取密碼。</translation>
    </message>
    <message>
        <location filename="../TSettingsCommand.cpp" line="79"/>
        <source>The catalogue file &apos;%1&apos; does not exist.</source>
        <translation>型錄檔「%1」不存在。</translation>
    </message>
    <message>
        <location filename="../TSettingsCommand.cpp" line="85"/>
        <source>The catalogue file &apos;%1&apos; could not be read: %2</source>
        <translation>無法讀取型錄檔「%1」：%2</translation>
    </message>
    <message>
        <location filename="../TSettingsCommand.cpp" line="103"/>
        <source>Unknown setting %1.</source>
        <translation>未知的設定 %1。</translation>
    </message>
    <message>
        <location filename="../TSettingsCommand.cpp" line="118"/>
        <source>&apos;%1&apos; is not PATH=VALUE.</source>
        <translation>「%1」不是 PATH=VALUE 的格式。</translation>
    </message>
    <message>
        <location filename="../TSettingsCommand.cpp" line="138"/>
        <source>The catalogue file &apos;%1&apos; could not be written: %2</source>
        <translation>無法寫入型錄檔「%1」：%2</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="263"/>
        <location filename="../TSettingsPaths.cpp" line="360"/>
        <source>Unknown setting.</source>
        <translation>未知的設定。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="275"/>
        <source>&apos;%1&apos; is not a whole number.</source>
        <translation>「%1」不是整數。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="276"/>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 超出 %2 到 %3 的範圍。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="284"/>
        <source>&apos;%1&apos; is not True or False.</source>
        <translation>「%1」不是 True 或 False。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="289"/>
        <source>&apos;%1&apos; is not one character.</source>
        <translation>「%1」不是單一字元。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="297"/>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>「%1」不是數字。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="307"/>
        <source>&apos;%1&apos; is not a date (yyyy-MM-dd or yyyy-MM-ddTHH:mm:ss).</source>
        <translation>「%1」不是日期（yyyy-MM-dd 或 yyyy-MM-ddTHH:mm:ss）。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="313"/>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or an identifier such as clNavy).</source>
        <translation>「%1」不是顏色（#RRGGBB 或 clNavy 之類的名稱）。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="326"/>
        <source>&apos;%1&apos; is not one of %2.</source>
        <translation>「%1」不是下列之一：%2。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="344"/>
        <source>&apos;%1&apos; is not a font style (fsBold, fsItalic, fsUnderline, fsStrikeOut).</source>
        <translation>「%1」不是字型樣式（fsBold、fsItalic、fsUnderline、fsStrikeOut）。</translation>
    </message>
    <message>
        <location filename="../TSettingsPaths.cpp" line="353"/>
        <source>&apos;%1&apos; is not a picture file that can be read.</source>
        <translation>「%1」不是可以讀取的圖片檔。</translation>
    </message>
</context>
<context>
    <name>kelvo::admin::TAdminSettings</name>
    <message>
        <location filename="../TAdminSettings.cpp" line="180"/>
        <location filename="../TAdminSettings.cpp" line="215"/>
        <source>Unknown setting %1.</source>
        <translation>未知的設定 %1。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="184"/>
        <source>%1 is a secret: give it with set-secret, which reads it from standard input.</source>
        <translation>%1 是機密資料：請用 set-secret 指定，它會從標準輸入讀取。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="192"/>
        <source>There is no installed theme named &apos;%1&apos; (installed: %2).</source>
        <translation>沒有安裝名為「%1」的佈景主題（已安裝：%2）。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="219"/>
        <source>%1 is not a secret: give it with set.</source>
        <translation>%1 不是機密資料：請用 set 指定。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="249"/>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 超出 %2 到 %3 的範圍。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="262"/>
        <source>the server language is %1 (English) or %2 (Chinese Traditional).</source>
        <translation>伺服器語言必須是 %1（英文）或 %2（繁體中文）。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="266"/>
        <source>%1 is not a known language.</source>
        <translation>%1 不是已知的語言。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="269"/>
        <source>the merchant ID holds digits only.</source>
        <translation>商家代號只能包含數字。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="276"/>
        <source>there is no country %1 in the catalogue&apos;s language.</source>
        <translation>型錄的語言中沒有國家 %1。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="281"/>
        <source>there is no state %1 in country %2.</source>
        <translation>國家 %2 中沒有州/縣市 %1。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="285"/>
        <source>there is no currency %1.</source>
        <translation>沒有貨幣 %1。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="291"/>
        <source>&apos;%1&apos; is not one of the cards %2.</source>
        <translation>「%1」不是下列信用卡之一：%2。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="297"/>
        <source>&apos;%1&apos; is not one of the layouts %2.</source>
        <translation>「%1」不是下列版面之一：%2。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="302"/>
        <source>&apos;%1&apos; is not one of the icon sets %2.</source>
        <translation>「%1」不是下列圖示組之一：%2。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="308"/>
        <source>the picture &apos;%1&apos; could not be taken.</source>
        <translation>無法取用圖片「%1」。</translation>
    </message>
    <message>
        <location filename="../TAdminSettings.cpp" line="311"/>
        <source>there is no button picture &apos;%1&apos;; give the picture file with its folder to add it.</source>
        <translation>沒有按鈕圖片「%1」；請連同資料夾指定圖片檔以加入它。</translation>
    </message>
</context>
</TS>
