#!/usr/bin/env python3
# Writes the sales sheets of the import tests as .ods and .xls, the same
# table in each (the .xlsx is written by the test itself). Run from this
# folder: python3 haz_libros.py (tests/fuzz/haz_biff5.py takes its compound
# file writer)
import struct, zipfile

# None: empty cell; a float: a number cell; a str: a text cell.
TABLA = [
    [None, "C1", "C'2", "C1"],
    ["A1", 2.0, "0,5", 1.0],
    ["A'2", None, 3.0, "x"],
    [8412345678901.0, 1.0, 0.0, "1.5"],
]

def ods(nombre):
    filas = []
    for fila in TABLA:
        celdas = []
        for v in fila:
            if v is None:
                celdas.append('<table:table-cell/>')
            elif isinstance(v, float):
                celdas.append('<table:table-cell office:value-type="float" office:value="%r"><text:p>%r</text:p></table:table-cell>' % (v, v))
            else:
                t = v.replace("&", "&amp;").replace("<", "&lt;")
                celdas.append('<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % t)
        filas.append('<table:table-row>%s</table:table-row>' % "".join(celdas))
    contenido = ('<?xml version="1.0" encoding="UTF-8"?>'
        '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">'
        '<office:body><office:spreadsheet><table:table table:name="Hoja1">'
        '<table:table-column table:number-columns-repeated="4"/>%s'
        '</table:table></office:spreadsheet></office:body></office:document-content>') % "".join(filas)
    manifiesto = ('<?xml version="1.0" encoding="UTF-8"?>'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
        '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        '</manifest:manifest>')
    with zipfile.ZipFile(nombre, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("content.xml", contenido, zipfile.ZIP_DEFLATED)
        z.writestr("META-INF/manifest.xml", manifiesto, zipfile.ZIP_DEFLATED)

def registro(tipo, datos):
    return struct.pack("<HH", tipo, len(datos)) + datos

def cadena16(t):
    return struct.pack("<HB", len(t), 1) + t.encode("utf-16-le")

def biff():
    textos = []
    for fila in TABLA:
        for v in fila:
            if isinstance(v, str) and v not in textos:
                textos.append(v)
    bof = lambda dt: registro(0x0809, struct.pack("<HHHHII", 0x0600, dt, 0x0DBB, 0x07CC, 0, 6))
    nombre = "Hoja1"
    hoja_nombre = struct.pack("<BB", len(nombre), 1) + nombre.encode("utf-16-le")
    sst = registro(0x00FC, struct.pack("<II", len(textos), len(textos)) + b"".join(cadena16(t) for t in textos))
    xf = registro(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    xf_celda = registro(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    fuente = registro(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + struct.pack("<BB", 5, 1) + "Arial".encode("utf-16-le"))
    globales_sin_hoja = bof(0x0005) + registro(0x0042, struct.pack("<H", 0x04B0)) + fuente
    globales_sin_hoja += xf * 15 + xf_celda
    celdas = b""
    for r, fila in enumerate(TABLA):
        for c, v in enumerate(fila):
            if isinstance(v, float):
                celdas += registro(0x0203, struct.pack("<HHHd", r, c, 15, v))
            elif isinstance(v, str):
                celdas += registro(0x00FD, struct.pack("<HHHI", r, c, 15, textos.index(v)))
    hoja = bof(0x0010) + registro(0x0200, struct.pack("<IIHHH", 0, len(TABLA), 0, 4, 0)) + celdas + registro(0x000A, b"")
    largo_hoja_reg = 4 + 4 + 2 + len(hoja_nombre)
    resto = sst + registro(0x000A, b"")
    inicio_hoja = len(globales_sin_hoja) + largo_hoja_reg + len(resto)
    hoja_reg = registro(0x0085, struct.pack("<IH", inicio_hoja, 0) + hoja_nombre)
    return globales_sin_hoja + hoja_reg + resto + hoja

def cfb(flujo, nombre_flujo="Workbook"):
    flujo = flujo + b"\0" * (max(4096, (len(flujo) + 511) // 512 * 512) - len(flujo))
    n = len(flujo) // 512
    fat = [0xFFFFFFFD, 0xFFFFFFFE] + [3 + i for i in range(n - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    cabecera = bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16
    cabecera += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + b"\0" * 6
    cabecera += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    cabecera += struct.pack("<I", 0) + struct.pack("<I", 0xFFFFFFFF) * 108
    def entrada(nombre, tipo, hijo, inicio, largo):
        n16 = (nombre + "\0").encode("utf-16-le") if nombre else b""
        e = n16 + b"\0" * (64 - len(n16))
        e += struct.pack("<HBB", len(n16), tipo, 1 if tipo else 0)
        e += struct.pack("<III", 0xFFFFFFFF, 0xFFFFFFFF, hijo)
        e += b"\0" * 16 + struct.pack("<I", 0) + b"\0" * 16
        e += struct.pack("<II", inicio, largo) + struct.pack("<I", 0)
        return e
    directorio = entrada("Root Entry", 5, 1, 0xFFFFFFFE, 0) + entrada(nombre_flujo, 2, 0xFFFFFFFF, 2, len(flujo))
    directorio += entrada("", 0, 0xFFFFFFFF, 0, 0) * 2
    return cabecera + struct.pack("<128I", *fat) + directorio + flujo

if __name__ == "__main__":
    ods("ventas.ods")
    with open("ventas.xls", "wb") as f:
        f.write(cfb(biff()))
