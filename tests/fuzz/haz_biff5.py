#!/usr/bin/env python3
# Seeds of the .xls fuzz target in the form of Excel 5.0 and 95 (BIFF5):
# no sheet program of today writes them, so they are written here, in the
# compound file of the sales import's workbook writer. Usage:
# haz_biff5.py FOLDER
import os, struct, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../documents/agrupar/libros"))
from haz_libros import cfb, registro

def texto(t, corto=False):
    b = t.encode("cp1252")
    return (struct.pack("<B", len(b)) if corto else struct.pack("<H", len(b))) + b

def formula(f, c, resultado):
    return registro(0x0006, struct.pack("<HHH", f, c, 15) + resultado + struct.pack("<HIH", 0, 0, 3) + b"\x1E\x01\x00")

def clase(k, v):
    return struct.pack("<BBBBHH", k, 0, v, 0, 0, 0xFFFF)

def libro(pagina, celdas, filas=10, columnas=10):
    bof = lambda dt: registro(0x0809, struct.pack("<HHHH", 0x0500, dt, 0x0DBB, 0x07CC))
    globales = bof(0x0005)
    if pagina is not None:
        globales += registro(0x0042, struct.pack("<H", pagina))
    globales += registro(0x0022, struct.pack("<H", 0))
    globales += registro(0x041E, struct.pack("<H", 164) + texto("dd/mm/yyyy", True))
    xf = lambda formato: registro(0x00E0, struct.pack("<HH", 0, formato) + b"\0" * 12)
    globales += xf(0) * 16 + xf(164) + xf(21)
    hoja = bof(0x0010) + registro(0x0200, struct.pack("<HHHHH", 0, filas, 0, columnas, 0)) + celdas + registro(0x000A, b"")
    nombre = struct.pack("<IH", 0, 0) + texto("Hoja1", True)
    inicio = len(globales) + 4 + len(nombre) + 4
    return cfb(globales + registro(0x0085, struct.pack("<I", inicio) + nombre[4:]) + registro(0x000A, b"") + hoja, "Book")

todas = (registro(0x0204, struct.pack("<HHH", 0, 0, 15) + texto("Código"))
         + registro(0x00D6, struct.pack("<HHH", 0, 1, 15) + texto("Lámpara 5 €") + b"\x01\x00\x00")
         + registro(0x0203, struct.pack("<HHHd", 1, 0, 15, 2.5))
         + registro(0x027E, struct.pack("<HHHI", 1, 1, 15, 7 << 2 | 2))
         + registro(0x00BD, struct.pack("<HH", 1, 2) + b"".join(struct.pack("<HI", 15, v << 2 | 2) for v in (1, 2, 3)) + struct.pack("<H", 4))
         + formula(2, 0, struct.pack("<d", 7.25))
         + formula(2, 1, clase(0, 0)) + registro(0x0207, texto("A-1 Tornillo ñ"))
         + formula(2, 2, clase(1, 1)) + formula(2, 3, clase(2, 0x07))
         + registro(0x0205, struct.pack("<HHHBB", 2, 4, 15, 0, 0))
         + registro(0x0205, struct.pack("<HHHBB", 2, 5, 15, 0x2A, 1))
         + registro(0x0203, struct.pack("<HHHd", 3, 0, 16, 45366))
         + registro(0x0203, struct.pack("<HHHd", 3, 1, 17, 0.5)))

destino = sys.argv[1]
os.makedirs(destino, exist_ok=True)
for nombre, datos in (("excel95.xls", libro(1252, todas)), ("excel95_sin_pagina.xls", libro(None, todas)),
                      ("excel95_vacio.xls", libro(32769, b"", 0, 0))):
    with open(os.path.join(destino, nombre), "wb") as f:
        f.write(datos)
