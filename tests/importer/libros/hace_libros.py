#!/usr/bin/env python3
"""Writes hoja.fods (a flat OpenDocument sheet) and has LibreOffice Calc
save it as articulos.xlsx, articulos.ods and articulos.xls beside it:
a title row, a date column with a date style, numbers with decimals, texts
with accents and an apostrophe, a code with leading zeros, an empty cell
and a formula. Run it from anywhere; needs soffice (LibreOffice Calc)."""

import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

AQUI = os.path.dirname(os.path.abspath(__file__))

# Code, description, stock (None: empty cell), price (a text starting with
# "=" is a formula, with its value), date (ISO).
FILAS = [
    ("A-001", "Lámpara de pie «ñandú»", 3.5, ("of:=[.C2]*2+0.25", 7.25), "2024-03-15"),
    ("A-002", "Cafetera exprés", 12, 19.99, "2023-02-01"),
    ("B'003", "Tostadora", None, 25.5, "2024-02-29"),
    ("007", "Ñoquis ÁÉÍÓÚ", 0.125, 1234.5, "1999-12-31"),
]


def texto(t):
    return f'<table:table-cell office:value-type="string"><text:p>{escape(t)}</text:p></table:table-cell>'


def numero(v):
    if v is None:
        return "<table:table-cell/>"
    if isinstance(v, tuple):
        formula, valor = v
        return (f'<table:table-cell table:formula="{escape(formula)}" office:value-type="float" '
                f'office:value="{valor}"><text:p>{valor}</text:p></table:table-cell>')
    return f'<table:table-cell office:value-type="float" office:value="{v}"><text:p>{v}</text:p></table:table-cell>'


def fecha(iso):
    a, m, d = iso.split("-")
    return (f'<table:table-cell table:style-name="ceFecha" office:value-type="date" office:date-value="{iso}">'
            f'<text:p>{d}/{m}/{a}</text:p></table:table-cell>')


def fods():
    filas = ["<table:table-row>" + "".join(texto(t) for t in ("Código", "Descripción", "Stock", "Precio", "Alta"))
             + "</table:table-row>"]
    for codigo, desc, stock, precio, dia in FILAS:
        filas.append("<table:table-row>" + texto(codigo) + texto(desc) + numero(stock) + numero(precio) + fecha(dia)
                     + "</table:table-row>")
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:styles>
  <number:date-style style:name="N37">
   <number:day number:style="long"/><number:text>/</number:text>
   <number:month number:style="long"/><number:text>/</number:text>
   <number:year number:style="long"/>
  </number:date-style>
 </office:styles>
 <office:automatic-styles>
  <style:style style:name="ceFecha" style:family="table-cell" style:parent-style-name="Default"
   style:data-style-name="N37"/>
 </office:automatic-styles>
 <office:body><office:spreadsheet>
  <table:table table:name="Artículos">
   <table:table-column table:number-columns-repeated="5"/>
   {"".join(filas)}
  </table:table>
  <table:table table:name="Otra"><table:table-row>{texto("no se lee")}</table:table-row></table:table>
 </office:spreadsheet></office:body>
</office:document>
'''


def main():
    with tempfile.TemporaryDirectory() as tmp:
        fuente = os.path.join(tmp, "articulos.fods")
        with open(fuente, "w", encoding="utf-8") as f:
            f.write(fods())
        for formato, filtro in (("xlsx", "xlsx:Calc MS Excel 2007 XML"), ("ods", "ods"),
                                ("xls", "xls:MS Excel 97")):
            subprocess.run(["soffice", f"-env:UserInstallation=file://{tmp}/perfil", "--headless",
                            "--convert-to", filtro, "--outdir", AQUI, fuente], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
