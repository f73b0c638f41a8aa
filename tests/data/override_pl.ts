<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>qsk.example</source>
        <translation>qsk.example/pl</translation>
    </message>
</context>
<context>
    <name>Quillstack</name>
    <message>
        <source>New</source>
        <translation>Nowy z katalogu roboczego</translation>
    </message>
</context>
</TS>
