// A libFuzzer target of the settings files' one reader: the bytes given are
// a settings file, read against a declaration that holds a line of every
// type (a block among them), against one with a repeated record and against
// one read item by item with a record limit, then written back and read
// again; against one of records a line each split at tabs; the same bytes
// as a file of records, of items a line and of groups of lines; and as a
// file of sections with blocks, bounded as the
// layouts are. A message is a good end; what the
// sanitizers catch, a crash, a hang, memory past the run's limit, or a
// value that does not come back as written, is a fault.

#include "platform/files/declaracion_ajustes.h"
#include "platform/files/declaracion_registros.h"
#include "platform/files/declaracion_secciones.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const ficheros::DeclaracionAjustes& declaracionFuzz() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d{
        QStringLiteral("fuzz.ini"),
        {
            {QStringLiteral("Nombre"), TipoAjuste::Item, QStringLiteral("IVA")},
            {QStringLiteral("Tipo"), TipoAjuste::Numero, QVariant(), 0, 100, true},
            {QStringLiteral("Datos"), TipoAjuste::Bloque, QString(), 0, 254},
            {QStringLiteral("Filas"), TipoAjuste::Entero, 3, 1, 50},
            {QStringLiteral("Activo"), TipoAjuste::Logico, false},
            {QStringLiteral("Desde"), TipoAjuste::Fecha, QDate(2000, 1, 1)},
            {QStringLiteral("Color"), TipoAjuste::Color, 0},
            {QStringLiteral("Pie"), TipoAjuste::Texto, QString()},
        },
    };
    return d;
}

// A repeated record after one line, as Conf_Gral.ini's.
const ficheros::DeclaracionAjustes& declaracionFuzzRegistros() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d{
        QStringLiteral("fuzz_registros.ini"),
        {{QStringLiteral("Cabecera"), TipoAjuste::Entero, 0, 0, 9, false, true}},
        {
            {QStringLiteral("Seccion"), TipoAjuste::Entero, 0, 0, 255, false, true},
            {QStringLiteral("Valor"), TipoAjuste::Item, QString()},
        },
    };
    return d;
}

// Records of every type of field, of both shapes.
const ficheros::DeclaracionRegistros& registrosFuzz(ficheros::FormaRegistro forma) {
    using ficheros::TipoAjuste;
    static const auto hazDeclaracion = [](ficheros::FormaRegistro f) {
        ficheros::DeclaracionRegistros d;
        d.fichero = QStringLiteral("registros.ini");
        d.forma = f;
        d.finEnVacio = f == ficheros::FormaRegistro::Lineas;
        d.maximo = 100;
        for (const ficheros::LineaDeclarada& l : declaracionFuzz().lineas) {
            if (l.tipo == TipoAjuste::Bloque)
                continue;
            ficheros::CampoRegistro c;
            static_cast<ficheros::LineaDeclarada&>(c) = l;
            c.obligatorio = l.tipo == TipoAjuste::Item;
            if (l.tipo == TipoAjuste::Entero)
                c.admitidos = {1, 2, 3, 40};
            d.campos.append(c);
        }
        return d;
    };
    static const ficheros::DeclaracionRegistros items = hazDeclaracion(ficheros::FormaRegistro::Items);
    static const ficheros::DeclaracionRegistros lineas = hazDeclaracion(ficheros::FormaRegistro::Lineas);
    return forma == ficheros::FormaRegistro::Items ? items : lineas;
}

void pruebaRegistros(ficheros::FormaRegistro forma, const QByteArray& bytes) {
    const ficheros::DeclaracionRegistros& d = registrosFuzz(forma);
    const ficheros::LecturaRegistros r = ficheros::leeRegistrosDe(d, bytes);
    (void)r.aviso();
    if (r.registros.size() > d.maximo)
        std::abort();
    // Whole numbers and colours of a clean read come back as written.
    // (A file that starts with a byte-order mark loses it when read: a first
    // value that starts with one does not come back.)
    const bool marca = !r.registros.isEmpty() &&
                       r.registros.front().valores.texto(QStringLiteral("Nombre")).startsWith(QChar(0xFEFF));
    if (r.ok() && !marca && forma == ficheros::FormaRegistro::Lineas) {
        QList<ficheros::ValoresAjustes> valores;
        for (const ficheros::RegistroLeido& registro : r.registros)
            valores.append(registro.valores);
        const ficheros::LecturaRegistros otra = ficheros::leeRegistrosDe(d, ficheros::textoRegistros(d, valores, r.resto));
        if (otra.registros.size() < r.registros.size())
            std::abort();
        for (qsizetype i = 0; i < r.registros.size(); ++i)
            if (!r.registros.at(i).valores.texto(QStringLiteral("Nombre")).isEmpty() &&
                (otra.registros.at(i).valores.valor(QStringLiteral("Filas")) !=
                     r.registros.at(i).valores.valor(QStringLiteral("Filas")) ||
                 otra.registros.at(i).valores.valor(QStringLiteral("Color")) !=
                     r.registros.at(i).valores.valor(QStringLiteral("Color"))))
                std::abort();
    }
}

// Item by item, at most 100 records of two numbers, a last one cut short
// counting, as the print fonts and Num_Parts read.
const ficheros::DeclaracionAjustes& declaracionFuzzElementos() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{QStringLiteral("fuzz_elementos.ini"),
                                       {},
                                       {{QStringLiteral("Tamano"), TipoAjuste::Numero, 10.0, -1e9, 1e9, false, true},
                                        {QStringLiteral("Negrita"), TipoAjuste::Entero, 0, 0, 2}}};
        r.porElementos = true;
        r.maximoRegistros = 100;
        r.registroCortoCuenta = true;
        return r;
    }();
    return d;
}

// A line, then records a line each split at tabs, lines ended by LF, at
// most 100 records, as the shutdown copy's record.
const ficheros::DeclaracionAjustes& declaracionFuzzTabulada() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{QStringLiteral("fuzz_tabulada.txt"),
                                       {{QStringLiteral("Cabecera"), TipoAjuste::Texto, QString()}},
                                       {{QStringLiteral("Version"), TipoAjuste::Entero, QVariant(), 0, 1000},
                                        {QStringLiteral("Nombre"), TipoAjuste::Texto, QString()},
                                        {QStringLiteral("Huella"), TipoAjuste::Texto, QString()}}};
        r.maximoRegistros = 100;
        r.separadorRegistro = u'\t';
        r.finLinea = QByteArrayLiteral("\n");
        return r;
    }();
    return d;
}

// Three sections, the first with a block, the file allowed to end after
// the second, the blocks at most 40 lines; lines bounded to 60 of 200
// characters.
const ficheros::DeclaracionSecciones& declaracionFuzzSecciones() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionSecciones d = [] {
        ficheros::DeclaracionSecciones r;
        r.fichero = QStringLiteral("fuzz_secciones.ini");
        r.secciones = {
            {1,
             {{QStringLiteral("Ruta"), TipoAjuste::Texto, QString()},
              {QStringLiteral("Textos"), TipoAjuste::Bloque, QString(), 0, 255},
              {QStringLiteral("X"), TipoAjuste::Numero, 0.0}}},
            {2, {{QStringLiteral("Estilo"), TipoAjuste::Entero, 0, 0, 3}}},
            {3, {{QStringLiteral("Marca"), TipoAjuste::Entero, 0, 0, 1}, {QStringLiteral("Pie"), TipoAjuste::Texto, QString()}}},
        };
        r.bastaHasta = 2;
        r.maximoBloques = 40;
        r.maximoLineas = 60;
        r.maximoLargo = 200;
        return r;
    }();
    return d;
}

void pruebaSecciones(const QByteArray& bytes) {
    const ficheros::DeclaracionSecciones& d = declaracionFuzzSecciones();
    const ficheros::LecturaSecciones r = ficheros::leeSeccionesDe(d, bytes);
    (void)r.aviso();
    if (r.lineas.size() > d.maximoLineas || r.ultimaSeccion < 0 || r.ultimaSeccion > 255)
        std::abort();
    for (const ficheros::LineaSeccion& l : r.lineas)
        if (l.texto.size() > d.maximoLargo || l.seccion < 1 || l.seccion > r.ultimaSeccion)
            std::abort();
    // A clean read is written back line for line.
    if (r.ok()) {
        const ficheros::LecturaSecciones otra =
            ficheros::leeSeccionesDe(d, ficheros::textoSecciones(d, r.lineas, r.ultimaSeccion));
        if (otra.lineas != r.lineas || otra.ultimaSeccion != r.ultimaSeccion || !otra.ok())
            std::abort();
    }
}

// A declaration's records: never more than its limit, and a clean read
// gives back as many once written.
void pruebaRegistrosDeAjustes(const ficheros::DeclaracionAjustes& d, const QByteArray& bytes) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustesDe(d, bytes);
    if (d.maximoRegistros > 0 && r.valores.registros.size() > size_t(d.maximoRegistros))
        std::abort();
    if (r.ok()) {
        const ficheros::LecturaAjustes otra = ficheros::leeAjustesDe(d, ficheros::textoAjustes(d, r.valores));
        if (otra.valores.registros.size() != r.valores.registros.size())
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const ficheros::DeclaracionAjustes& d = declaracionFuzz();
    const ficheros::LecturaAjustes r = ficheros::leeAjustesDe(d, bytes);
    (void)r.aviso();
    // What a clean read gives back must read back the same once written.
    if (r.ok()) {
        const ficheros::LecturaAjustes otra = ficheros::leeAjustesDe(d, ficheros::textoAjustes(d, r.valores));
        if (otra.valores.valor(QStringLiteral("Filas")) != r.valores.valor(QStringLiteral("Filas")) ||
            otra.valores.valor(QStringLiteral("Color")) != r.valores.valor(QStringLiteral("Color")))
            std::abort();
    }
    pruebaRegistrosDeAjustes(declaracionFuzzRegistros(), bytes);
    pruebaRegistros(ficheros::FormaRegistro::Items, bytes);
    pruebaRegistros(ficheros::FormaRegistro::Lineas, bytes);
    pruebaRegistrosDeAjustes(declaracionFuzzElementos(), bytes);
    pruebaRegistrosDeAjustes(declaracionFuzzTabulada(), bytes);
    pruebaSecciones(bytes);
    return 0;
}
