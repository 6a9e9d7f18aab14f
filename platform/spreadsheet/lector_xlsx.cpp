#include "platform/spreadsheet/lectura.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace hoja::lectura {

// The .xlsx workbooks.
//
// The package is read here: the values a cell last showed, inline strings
// and sheets named by absolute part names ("/xl/worksheets/sheet1.xml", as
// openpyxl writes) among them.

namespace {

constexpr std::string_view kRelaciones = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kRelacionesEstrictas = "http://purl.oclc.org/ooxml/officeDocument/relationships";

// A relationship's target as a part name: an absolute one from the
// package's root, a relative one from the folder of the part that names it.
QString resuelve(const QString& carpeta, const QString& destino) {
    QStringList partes;
    const QString completo = destino.startsWith(u'/') ? destino.mid(1) : carpeta + destino;
    for (const QString& p : completo.split(u'/')) {
        if (p == QStringLiteral("..")) {
            if (!partes.isEmpty())
                partes.removeLast();
        } else if (!p.isEmpty() && p != QStringLiteral("."))
            partes.append(p);
    }
    return partes.join(u'/');
}

QString carpetaDe(const QString& parte) {
    const qsizetype barra = parte.lastIndexOf(u'/');
    return barra < 0 ? QString() : parte.left(barra + 1);
}

struct Relacion {
    QString id, tipo, destino;
};

// The relationships of a part ("xl/workbook.xml": "xl/_rels/workbook.xml.rels").
std::vector<Relacion> relacionesDe(Paquete& p, const QString& parte) {
    std::vector<Relacion> r;
    QByteArray datos;
    const QString carpeta = carpetaDe(parte);
    const QString nombre = carpeta + QStringLiteral("_rels/") + parte.mid(carpeta.size()) + QStringLiteral(".rels");
    if (!p.parte(nombre, &datos))
        return r;
    Xml x(datos, nombre);
    while (x.siguiente()) {
        if (!x.empieza("Relationship"))
            continue;
        if (x.atributo("TargetMode") != "External")
            r.push_back({texto(x.atributo("Id")), texto(x.atributo("Type")),
                         resuelve(carpeta, texto(x.atributo("Target")))});
    }
    return r;
}

const Relacion* porTipo(const std::vector<Relacion>& r, const QString& final) {
    for (const Relacion& x : r)
        if (x.tipo.endsWith(final))
            return &x;
    return nullptr;
}

// The text of an <si> or <is>, the current element: its <t> runs, phonetic
// runs (<rPh>) left out. Read token by token: however deep a text nests, it
// costs no stack.
void anadeTextoRico(Xml& x, std::string& t) {
    const int nivel = x.nivel();
    while (x.siguiente() && x.nivel() >= nivel) {
        if (x.empieza("rPh"))
            salta(x);
        else if (x.empieza("t"))
            anadeTextoDe(x, t);
    }
}

QString textoRico(Xml& x) {
    std::string t;
    anadeTextoRico(x, t);
    QString r = texto(t);
    limitaTexto(r);
    return r;
}

std::vector<QString> compartidasDe(ParteLeida* leida, const QString& parte) {
    std::vector<QString> r;
    if (!leida)
        return r;
    Xml x(*leida, parte);
    qint64 caracteres = 0;
    while (x.siguiente())
        if (x.empieza("si")) {
            if (r.size() >= size_t(kMaxTextosLibro))
                throw libroGrande(QStringLiteral("tiene más de %1 textos").arg(cifra(kMaxTextosLibro)));
            r.push_back(textoRico(x));
            caracteres += r.back().size();
            limitaTextoLibro(caracteres);
        }
    leida->acaba();
    return r;
}

// "C7" as (6, 2); false when it is no cell reference.
constexpr int kMaxFilas = 1048576;  // what a sheet holds
constexpr int kMaxColumnas = 16384;

bool celdaDe(std::string_view ref, int* fila, int* col) {
    size_t i = 0;
    long long c = 0, f = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && c <= kMaxColumnas; ++i)
        c = c * 26 + (ref[i] - 'A' + 1);
    const size_t letras = i;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9' && f <= kMaxFilas; ++i)
        f = f * 10 + (ref[i] - '0');
    if (letras == 0 || i == letras || i != ref.size() || c > kMaxColumnas || f < 1 || f > kMaxFilas)
        return false;
    *col = int(c - 1);
    *fila = int(f - 1);
    return true;
}

// For each cell format of the styles part (the index a cell's "s"
// attribute names), whether it shows a date.
std::vector<bool> formatosFechaDe(Paquete& p, const QString& parte) {
    std::vector<bool> r;
    QByteArray datos;
    if (parte.isEmpty() || !p.parte(parte, &datos))
        return r;
    Xml x(datos, parte);
    QHash<int, QString> propios;
    bool enCeldas = false;
    while (x.siguiente()) {
        if (x.esInicio()) {
            if (x.nombre() == "numFmt") {
                propios.insert(bytes(x.atributo("numFmtId")).toInt(), texto(x.atributo("formatCode")));
            } else if (x.nombre() == "cellXfs") {
                enCeldas = true;
            } else if (enCeldas && x.nombre() == "xf") {
                const int id = bytes(x.atributo("numFmtId")).toInt();
                r.push_back(esFormatoFecha(id, propios.value(id)));
            }
        } else if (x.esFin() && x.nombre() == "cellXfs") {
            enCeldas = false;
        }
    }
    return r;
}

// What the workbook part tells the sheets: the date system and the cell
// formats that show a date.
struct Estilos {
    std::vector<bool> fechas;
    bool desde1904 = false;
    bool esFecha(std::string_view s) const {
        bool ok = false;
        const qlonglong i = entero(s, &ok);
        return ok && i >= 0 && size_t(i) < fechas.size() && fechas[size_t(i)];
    }
};

// The kinds of value a cell's "t" names.
enum class TipoCelda { Numero, Compartido, Dia, Texto, Logico };

TipoCelda tipoCelda(std::string_view t) {
    if (t == "s")
        return TipoCelda::Compartido;
    if (t == "d")
        return TipoCelda::Dia;
    if (t == "inlineStr" || t == "str" || t == "e")
        return TipoCelda::Texto;
    if (t == "b")
        return TipoCelda::Logico;
    return TipoCelda::Numero;
}

// The sheet's cells into `hoja`, each shared text by its number (the texts
// are read apart).
void leeHojaXlsx(ParteLeida& leida, const QString& parte, const Estilos& estilos, Hoja& hoja) {
    Xml x(leida, parte);
    int fila = -1, col = -1, ultimaFila = -1;
    bool hojaVista = false;
    std::string valor, ref;
    while (x.siguiente()) {
        if (!x.esInicio())
            continue;
        if (x.nombre() == "worksheet" && x.nivel() == 1) {
            hojaVista = true;
        } else if (!hojaVista) {
            // A relation to another part (the workbook itself) is no sheet.
            throw libroDanado(QStringLiteral("%1 no es una hoja").arg(parte));
        } else if (x.nombre() == "row") {
            // Rows come in order, each numbered within the sheet or after the
            // one before: another number is damage, not the next row.
            const int anterior = fila;
            if (x.tieneAtributo("r")) {
                bool ok = false;
                const qlonglong r = entero(x.atributo("r"), &ok);
                if (!ok || r < 1 || r > kMaxFilas || r - 1 <= ultimaFila)
                    throw libroDanado(QStringLiteral("la fila %1 de %2 no es válida o no va en su orden")
                                          .arg(texto(x.atributo("r")).left(20), parte));
                fila = int(r - 1);
            } else {
                fila = anterior + 1;
            }
            ultimaFila = fila;
            col = -1;
        } else if (x.nombre() == "c") {
            int f = fila, c = col + 1;
            // What the cell's attributes say is taken before its content
            // is read.
            ref = x.atributo("r");
            if (x.tieneAtributo("r") && !celdaDe(ref, &f, &c))
                throw libroDanado(QStringLiteral("referencia de celda no válida en %1: %2").arg(parte, texto(ref).left(20)));
            fila = std::max(f, 0);
            col = c;
            const TipoCelda tipo = tipoCelda(x.atributo("t"));
            const bool fecha = estilos.esFecha(x.atributo("s"));
            valor.clear();
            bool hayValor = false;
            const int nivel = x.nivel();
            while (x.siguiente() && x.nivel() >= nivel) {
                if (x.empieza("v")) {
                    // A value is characters only: an element inside it is
                    // damage, not a part of its number.
                    valor.clear();
                    const int enValor = x.nivel();
                    while (x.siguiente() && x.nivel() >= enValor) {
                        if (x.esInicio())
                            throw libroDanado(
                                QStringLiteral("la celda %1 de %2 no tiene un valor válido").arg(nombreCelda(f, c), parte));
                        if (x.esTexto()) {
                            valor.append(x.texto());
                            limitaBytes(valor);
                        }
                    }
                    hayValor = true;
                } else if (x.empieza("is")) {
                    valor.clear();
                    anadeTextoRico(x, valor);
                    hayValor = true;
                }
            }
            if (!hayValor)
                continue;
            auto invalida = [&] {
                return libroDanado(QStringLiteral("la celda %1 de %2 no tiene un valor válido").arg(nombreCelda(fila, col), parte));
            };
            switch (tipo) {
            case TipoCelda::Compartido: {
                bool ok = false;
                const qlonglong i = entero(valor, &ok);
                if (!ok)
                    throw libroDanado(QStringLiteral("la celda %1 de %2 nombra un texto que no existe")
                                          .arg(texto(ref).left(20), parte));
                hoja.ponCompartido(fila, col, i);
                break;
            }
            case TipoCelda::Dia: {
                // An ISO 8601 date ("2024-03-15T10:30:00"), given as a date.
                const QString v = texto(valor);
                const QDate d = QDate::fromString(v.left(10), QStringLiteral("yyyy-MM-dd"));
                if (!d.isValid())
                    throw invalida();
                hoja.pon(fila, col, textoDia(d));
                break;
            }
            case TipoCelda::Texto: {
                const QString v = texto(valor);
                limitaTexto(v);
                hoja.pon(fila, col, v);
                break;
            }
            case TipoCelda::Logico: {
                const QByteArrayView v = bytes(valor).trimmed();
                if (v != "0" && v != "1" && v != "true" && v != "false")
                    throw invalida();
                hoja.pon(fila, col, v == "1" || v == "true" ? 1 : 0);
                break;
            }
            case TipoCelda::Numero:
                if (!valor.empty()) {
                    bool ok = false;
                    const double n = numero(valor, &ok);
                    if (ok && !std::isfinite(n))
                        throw invalida();  // "nan", "inf": no number a sheet holds
                    const QString dia = ok && fecha ? textoFecha(n, estilos.desde1904) : QString();
                    hoja.pon(fila, col, !dia.isEmpty() ? Celda(dia) : ok ? Celda(n) : Celda(texto(valor)));
                }
                break;
            }
        }
    }
    leida.acaba();
}

}  // namespace

void leeXlsx(Paquete& p, Hoja& hoja) {
    const std::vector<Relacion> raiz = relacionesDe(p, QString());
    const Relacion* documento = porTipo(raiz, QStringLiteral("/officeDocument"));
    const QString libro = documento ? documento->destino : QStringLiteral("xl/workbook.xml");
    QByteArray datos;
    if (!p.parte(libro, &datos))
        throw libroDanado(QStringLiteral("falta la parte %1").arg(libro));
    QString id;
    Estilos estilos;
    {
        Xml x(datos, libro);
        while (id.isEmpty() && x.siguiente()) {
            if (x.empieza("workbookPr")) {
                const std::string_view v = x.atributo("date1904");
                estilos.desde1904 = v == "1" || v == "true";
            }
            if (x.empieza("sheet"))
                for (const std::string_view espacio : {kRelaciones, kRelacionesEstrictas})
                    if (id.isEmpty() && x.tieneAtributo("id", espacio))
                        id = texto(x.atributo("id", espacio));
        }
    }
    const std::vector<Relacion> relaciones = relacionesDe(p, libro);
    const Relacion* compartidas = porTipo(relaciones, QStringLiteral("/sharedStrings"));
    const Relacion* estilosParte = porTipo(relaciones, QStringLiteral("/styles"));
    estilos.fechas = formatosFechaDe(p, estilosParte ? estilosParte->destino : QString());
    for (const Relacion& r : relaciones)
        if (!id.isEmpty() && r.id == id) {
            const QString parteTextos = compartidas ? compartidas->destino : QString();
            // Both unpacked as they are parsed. No part of the texts: none.
            const std::unique_ptr<ParteLeida> leidaTextos = parteTextos.isEmpty() ? nullptr : p.abre(parteTextos);
            const std::unique_ptr<ParteLeida> leidaHoja = p.abre(r.destino);
            if (!leidaHoja)
                throw libroDanado(QStringLiteral("falta la hoja %1").arg(r.destino));
            // The shared texts are parsed on a thread of their own while
            // the sheet is: about a tenth of a long sheet's reading, taken
            // off the wait. The sheet's cells name them by number meanwhile.
            std::vector<QString> textos;
            std::exception_ptr falloTextos;
            const auto leeTextos = [&] {
                try {
                    textos = compartidasDe(leidaTextos.get(), parteTextos);
                } catch (...) {
                    falloTextos = std::current_exception();
                }
            };
            // Joined on every way out, a failure of the sheet's among them.
            std::jthread hilo;
            try {
                hilo = std::jthread(leeTextos);
            } catch (const std::system_error&) {
                leeTextos();  // no thread to be had: one after the other
            }
            leeHojaXlsx(*leidaHoja, r.destino, estilos, hoja);
            if (hilo.joinable())
                hilo.join();
            if (falloTextos)
                std::rethrow_exception(falloTextos);
            hoja.cuentaTexto(caracteresDe(textos));
            hoja.resuelveCompartidos(textos, r.destino);
            return;
        }
    // A workbook always has a sheet.
    throw libroDanado(QStringLiteral("no tiene hojas"));
}

// Whether a package is a workbook (and not, say, a text document): its
// content types name a sheet.
bool esXlsx(Paquete& p) {
    QByteArray tipos;
    if (!p.parte(QStringLiteral("[Content_Types].xml"), &tipos))
        return p.tiene(QStringLiteral("xl/workbook.xml"));
    return tipos.contains("spreadsheetml") || tipos.contains("ms-excel");
}

}  // namespace hoja::lectura
