/*
 * Stores the font, style and colour of each printed element in settings files, and puts the one
 * asked for on the printer. Reading and writing share the declaration built by
 * hazDeclaracionFuentes, so both sides agree on the format. A file is a flat list in which marker
 * entries open the sections, which is how the same element text can appear in several of them. A
 * Fuentes object reads its file once, when built; letra searches that copy and fija sends the
 * result to the printer. Without a file, Lee_Fuentes starts from Valores_Iniciales and Fuentes
 * from defectoImpresion.
 */
#include "core/basico/fuentes_impresion.h"

#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <limits>

namespace fuentesImpresion {

namespace {

const QString kReseña = QStringLiteral("(reseña)");

// For "Datos final", 49 and true this gives "---- Datos final " followed by 49 dashes. The leading
// dash is what esMarcador tests.
QString marcador(const char* nombre, int guiones, bool blanco) {
    return QStringLiteral("---- ") + QString::fromUtf8(nombre) + (blanco ? QStringLiteral(" ") : QString()) +
           QString(guiones, u'-');
}

// Keys shared by hazDeclaracionFuentes, entradaDe and Graba_Fuentes; a new field needs its line in
// all three.
const QString kEntradaFuente = QStringLiteral("Entrada");
const QString kFamiliaFuente = QStringLiteral("Familia");
const QString kTamanoFuente = QStringLiteral("Tamaño");
const QString kNegritaFuente = QStringLiteral("Negrita");
const QString kCursivaFuente = QStringLiteral("Cursiva");
const QString kSubrayadaFuente = QStringLiteral("Subrayada");
const QString kColorFuente = QStringLiteral("Color");

// A record of seven lines per entry; the size is a single-precision number
// written as the print statement writes it, and a flag is on when its
// number is 1. A last record cut short counts, the lines it lacks keeping
// the window's defaults; the window holds at most a hundred entries, the
// printing looks through the whole file.
ficheros::DeclaracionAjustes hazDeclaracionFuentes(const QString& fichero, int maximo) {
    using ficheros::TipoAjuste;
    constexpr double kSencillo = std::numeric_limits<float>::max();
    // Defaults come from an untouched Letra_Elemento, so a missing line gives the same value as a
    // new element has.
    const Letra_Elemento defecto;
    const auto bandera = [](const QString& campo) {
        return ficheros::LineaDeclarada{campo, TipoAjuste::Numero, 0.0};
    };
    ficheros::DeclaracionAjustes d{fichero,
                                   {},
                                   {{kEntradaFuente, TipoAjuste::Texto, QString()},
                                    {kFamiliaFuente, TipoAjuste::Texto, defecto.Nombre},
                                    {kTamanoFuente, TipoAjuste::Numero, defecto.Tamano, -kSencillo, kSencillo, false, true},
                                    bandera(kNegritaFuente),
                                    bandera(kCursivaFuente),
                                    bandera(kSubrayadaFuente),
                                    {kColorFuente, TipoAjuste::Texto, defecto.Color}}};
    d.maximoRegistros = maximo;
    d.registroCortoCuenta = true;
    return d;
}

Entrada entradaDe(const ficheros::ValoresAjustes& registro) {
    Entrada e;
    e.texto = registro.texto(kEntradaFuente);
    e.letra.Nombre = registro.texto(kFamiliaFuente);
    e.letra.Tamano = registro.numero(kTamanoFuente);
    // Only exactly 1 turns a flag on; 2 or -1 reads as off.
    e.letra.Negrita = registro.numero(kNegritaFuente) == 1;
    e.letra.Cursiva = registro.numero(kCursivaFuente) == 1;
    e.letra.Subrayada = registro.numero(kSubrayadaFuente) == 1;
    e.letra.Color = registro.texto(kColorFuente);
    return e;
}

// What was read of a file: whether it was there, and its entries.
struct Leido {
    bool hay = false;
    QList<Entrada> entradas;
};

// The file's entries, at most `maximo` (0: all); `hay` false when there is
// no file of that name (or it cannot be read: then `leida` says why).
Leido leeFichero(const QString& fichero, int maximo, ficheros::LecturaAjustes* leida = nullptr) {
    Leido leido;
    // nombreFichero and nombreDeConfiguracion return an empty name for one they refuse, and it
    // ends here as "no file".
    if (fichero.isEmpty())
        return leido;
    ficheros::LecturaAjustes r =
        ficheros::leeAjustes(hazDeclaracionFuentes(fichero, maximo), ficheros::buscaNombre(fichero));
    leido.hay = r.existe && !r.error;
    for (const ficheros::ValoresAjustes& registro : r.valores.registros)
        leido.entradas.append(entradaDe(registro));
    // This has to come last, because `hay` and the entries are taken from `r` before it is moved
    // away.
    if (leida)
        *leida = std::move(r);
    return leido;
}

// Turns "---- Datos final -----" into "Datosfinal", so a section is found whatever the number of
// dashes in its marker.
QString sinGuionesNiBlancos(QString t) {
    t.remove(u'-');
    t.remove(u' ');
    return t;
}

// The printing defaults of an element when the kind and series have no file.
Letra_Elemento defectoImpresion(const QString& seccion, const QString& elemento) {
    Letra_Elemento l;
    // The first matching branch wins. The section is needed here because "Nombre" is also an
    // element of the customer data.
    if (seccion == QStringLiteral("Datos documento") && elemento == QStringLiteral("Nombre")) {
        l.Nombre = QStringLiteral("Arial Black");
        l.Tamano = 18;
        l.Color = QStringLiteral("16711680");
    } else if (elemento.contains(QStringLiteral("(reseña"))) {
        l.Negrita = true;
    } else if (seccion == QStringLiteral("Datos tecnicos")) {
        l.Negrita = true;
    } else if (seccion == QStringLiteral("Datos final") && elemento == QStringLiteral("Total")) {
        l.Negrita = true;
    } else if (seccion == QStringLiteral("Datos líneas") && elemento == QStringLiteral("Sombreado de la tabla")) {
        l.Color = QStringLiteral("&HC0C0C0");
    }
    return l;
}

}  // namespace

// The order is fixed: Valores_Iniciales picks entries by position, so inserting or moving a text
// here shifts the numbers it tests. The list is built on the first call and shared afterwards.
const QStringList& textosEntradas() {
    static const QStringList textos = [] {
        QStringList t;
        t << QStringLiteral("Datos empresa") << QStringLiteral("Pie de página");
        t << marcador("Datos documento", 43, true);
        for (const char* s : {"Nombre", "Nombre(reseña)", "Número", "Número (reseña)", "Fecha", "Fecha (reseña)"})
            t << QString::fromUtf8(s);
        t << marcador("Datos cliente", 47, true);
        for (const char* s : {"Nombre", "Nombre (reseña)", "Dirección", "Dirección (reseña)", "Población",
                              "Población (reseña)", "Provincia", "Provincia (reseña)", "CIF", "CIF (reseña)",
                              "Teléfono", "Teléfono (reseña)", "Reseña datos cliente"})
            t << QString::fromUtf8(s);
        t << marcador("Datos líneas", 49, true);
        for (const char* s : {"Código", "Código (reseña)", "Concepto", "Concepto (reseña)", "Cantidad",
                              "Cantidad (reseña)", "Importe", "Importe (reseña)", "Descuento", "Descuento (reseña)",
                              "Total", "Total (reseña)", "Líneas de la tabla", "Sombreado de la tabla"})
            t << QString::fromUtf8(s);
        t << marcador("Datos tecnicos", 50, false);
        for (const char* s : {"Tipo", "Tipo(reseña)", "Marca", "Marca (reseña)", "Modelo", "Modelo (reseña)", "NSerie",
                              "NSerie (reseña)", "Desc.Averia", "Desc.Averia (reseña)", "Rep.Efectuar",
                              "Rep.Efectuar (reseña)"})
            t << QString::fromUtf8(s);
        t << marcador("Datos final", 49, true);
        for (const char* s : {"Base imponible", "Base imponible (reseña)", "Impuesto 1", "Impuesto 1 (reseña)",
                              "Impuesto 2", "Impuesto 2 (reseña)", "Retención", "Retención (reseña)", "Total",
                              "Total (reseña)", "Forma de pago", "Forma de pago (reseña)", "Observaciones",
                              "Observaciones (reseña)"})
            t << QString::fromUtf8(s);
        return t;
    }();
    return textos;
}

// Looks at the first character only, so the text of an ordinary element must not begin with a
// dash.
bool esMarcador(const QString& texto) { return texto.startsWith(u'-'); }

QList<Entrada> Valores_Iniciales() {
    QList<Entrada> r;
    const QStringList& textos = textosEntradas();
    for (qsizetype i = 0; i < textos.size(); ++i) {
        // Positions count from 1 and include the markers: "Datos empresa" is 1, the first marker
        // 3, and the document's "Nombre" 4.
        const int n = int(i) + 1;
        Entrada e{textos[i], {}};
        if (n == 4) {
            e.letra.Nombre = QStringLiteral("Arial Black");
            e.letra.Tamano = 18;
            e.letra.Color = QStringLiteral("16711680");
        } else if (n == 11 || n == 12) {
            e.letra.Tamano = 12;
            e.letra.Negrita = true;
        } else if (n == 38) {
            e.letra.Color = QStringLiteral("&HC0C0C0");
        } else if (n == 48 || e.texto.contains(kReseña)) {
            e.letra.Negrita = true;
        }
        r.append(e);
    }
    return r;
}

// Form "Factura" with series "A" gives "tlConfImpFacturaA.ini". Both parts go into a file name, so
// each must pass nombreSeguro; an empty series skips the test because it is the blank series.
QString nombreFichero(const QString& Formulario, const QString& Serie) {
    if (!ficheros::nombreSeguro(Formulario))
        return {};
    if (!Serie.isEmpty() && !ficheros::nombreSeguro(Serie))
        return {};
    return QStringLiteral("tlConfImp") + Formulario + Serie + QStringLiteral(".ini");
}

// "ConfImpFacturaA.ini" becomes "tlConfImpFacturaA.ini", the same form nombreFichero builds.
QString nombreDeConfiguracion(const QString& Fichero_Entrada) {
    if (!ficheros::nombreSeguro(Fichero_Entrada))
        return {};
    return QStringLiteral("tl") + Fichero_Entrada;
}

QList<Entrada> Lee_Fuentes(const QString& fichero, bool* existia, ficheros::LecturaAjustes* leida) {
    const Leido leido = leeFichero(fichero, kMaximoEntradas, leida);
    if (existia)
        *existia = leido.hay;
    // Only a missing or unreadable file brings the initial values; a file that is read but holds
    // no records gives an empty list.
    if (!leido.hay)
        return Valores_Iniciales();
    return leido.entradas;
}

bool Graba_Fuentes(const QString& fichero, const QList<Entrada>& entradas, const ficheros::LecturaAjustes* leida) {
    if (fichero.isEmpty())
        return false;
    ficheros::ValoresAjustes v;
    for (const Entrada& e : entradas) {
        ficheros::ValoresAjustes registro;
        registro.fija(kEntradaFuente, e.texto);
        registro.fija(kFamiliaFuente, e.letra.Nombre);
        // The size is held as a double but stored in single precision, hence the cast.
        registro.fija(kTamanoFuente, float(e.letra.Tamano));
        registro.fija(kNegritaFuente, e.letra.Negrita ? 1 : 0);
        registro.fija(kCursivaFuente, e.letra.Cursiva ? 1 : 0);
        registro.fija(kSubrayadaFuente, e.letra.Subrayada ? 1 : 0);
        registro.fija(kColorFuente, e.letra.Color);
        v.registros.push_back(registro);
    }
    // grabaAjustes returns something that tests true on failure, so it is negated to make true
    // mean saved.
    return !ficheros::grabaAjustes(hazDeclaracionFuentes(fichero, kMaximoEntradas), v, ficheros::buscaNombre(fichero),
                                   leida);
}

// The empty result keeps an unreadable text apart from colour 0, which is a valid value.
std::optional<qint64> colorDeTexto(const QString& texto) {
    bool ok = false;
    const int v = vb::CLng(texto, &ok);
    if (!ok)
        return std::nullopt;
    return qint64(v);
}

Fuentes::Fuentes(const QString& Formulario, const QString& Serie) {
    // The 0 lifts the limit on entries. The file is not read again, so changes made to it later
    // are not seen by this object.
    Leido leido = leeFichero(nombreFichero(Formulario, Serie), 0);
    m_hay = leido.hay;
    m_entradas = std::move(leido.entradas);
}

Basico::Tipo_Letra Fuentes::letra(QString& Color, const QString& Seccion, const QString& Elemento) const {
    Letra_Elemento l;
    if (!m_hay) {
        l = defectoImpresion(Seccion, Elemento);
    } else {
        const QList<Entrada>& e = m_entradas;
        qsizetype i = 0;
        bool buscar = true;
        // With no section, the element is searched from the first entry on.
        if (!Seccion.isEmpty()) {
            const QString buscada = QString(Seccion).remove(u' ');
            // Stays false when no entry matches the section; the element search is then skipped
            // and `l` keeps the defaults of Letra_Elemento.
            buscar = false;
            for (; i < e.size(); ++i) {
                if (sinGuionesNiBlancos(e[i].texto) == buscada) {
                    // Steps past the marker, so "Nombre" under "Datos cliente" finds the
                    // customer's entry and not the document's earlier one.
                    ++i;
                    buscar = true;
                    break;
                }
            }
        }
        for (; buscar && i < e.size(); ++i) {
            if (e[i].texto == Elemento) {
                l = e[i].letra;
                break;
            }
        }
    }
    Color = l.Color;
    // Each call overwrites the shared Letra_Impresion, even though the method is const.
    Basico::Letra_Impresion = l.tipo();
    return Basico::Letra_Impresion;
}

void Fuentes::fija(const QString& Seccion, const QString& Elemento) const {
    QString color;
    const Basico::Tipo_Letra copia = letra(color, Seccion, Elemento);
    impresion::Impresora& p = impresion::impresora();
    // Base values go first: a family or size the printer refuses leaves the value it had, which is
    // then Arial 8 and not the font of the element printed before.
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setForeColor(0);
    p.setFontName(copia.Nombre);
    p.setFontSize(copia.Tamano);
    p.setFontBold(copia.Negrita);
    p.setFontItalic(copia.Cursiva);
    p.setFontUnderline(copia.Subrayada);
    // A text that is no number, or a negative one, leaves the colour 0 set above.
    if (const auto numero = colorDeTexto(color); numero && *numero >= 0)
        p.setForeColor(impresion::Color(*numero));
    p.setFontTransparent(true);
}

Basico::Tipo_Letra Devuelve_Letra_Impresion(QString& Color, const QString& Seccion, const QString& Elemento,
                                             const QString& Formulario, const QString& Serie) {
    // Reads the file on each call; for several elements of one document, a single Fuentes object
    // reads it once.
    return Fuentes(Formulario, Serie).letra(Color, Seccion, Elemento);
}

void Fija_Letra_Impresion(const QString& Seccion, const QString& Elemento, const QString& Formulario,
                          const QString& Serie) {
    Fuentes(Formulario, Serie).fija(Seccion, Elemento);
}

}  // namespace fuentesImpresion
