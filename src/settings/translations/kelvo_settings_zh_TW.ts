<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TShoppingCart</name>
    <message>
        <location filename="../TShoppingCart.cpp" line="6"/>
        <source>Visa</source>
        <translation>VISA 卡</translation>
    </message>
    <message>
        <location filename="../TShoppingCart.cpp" line="7"/>
        <source>Mastercard</source>
        <translation>萬事達卡</translation>
    </message>
</context>
<context>
    <name>TTheme</name>
    <message>
        <location filename="../TTheme.cpp" line="97"/>
        <source>The theme layout could not be located</source>
        <translation>找不到佈景主題的版面配置</translation>
    </message>
</context>
</TS>
