<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IsValidEmail</name>
    <message>
        <location filename="../EmailCheck.cpp" line="9"/>
        <source>&apos;%1&apos; is not a valid e-mail address.<byte value="xd"/>
A valid address looks like name@example.com</source>
        <translation>「%1」不是有效的電子郵件地址。<byte value="xd"/>
有效的地址格式如 name@example.com</translation>
    </message>
</context>
<context>
    <name>TLanguages</name>
    <message>
        <location filename="../language/TLanguages.cpp" line="10"/>
        <location filename="../language/TLanguages.cpp" line="14"/>
        <location filename="../language/TLanguages.cpp" line="15"/>
        <location filename="../language/TLanguages.cpp" line="16"/>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <location filename="../language/TLanguages.cpp" line="11"/>
        <source>Chinese Traditional (Taiwan)</source>
        <translation>繁體中文（台灣）</translation>
    </message>
    <message>
        <location filename="../language/TLanguages.cpp" line="12"/>
        <source>Chinese Simple (PRC)</source>
        <translation>簡體中文（中國）</translation>
    </message>
    <message>
        <location filename="../language/TLanguages.cpp" line="13"/>
        <source>Chinese Traditional (HK)</source>
        <translation>繁體中文（香港）</translation>
    </message>
</context>
<context>
    <name>kelvo::Table</name>
    <message>
        <location filename="../table/TableFilter.cpp" line="79"/>
        <source>Field &apos;%1&apos; not found</source>
        <translation>找不到欄位「%1」</translation>
    </message>
</context>
</TS>
