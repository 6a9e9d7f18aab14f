/*
 * Loads and saves a label configuration, which is spread over nine small files, by describing each
 * file as a list of named lines. The declaracion functions give the names, ranges, defaults and
 * written form of the lines; carga reads each file through leeDeclarado and copies the values into
 * the struct, and the valores functions do the reverse for guarda. Both directions find a value by
 * its line name, so declaration, reader and writer must use the same names. Messages from all the
 * files gather in one list, and a file that gives no values leaves the struct's own defaults in
 * place.
 */
#include "reports/etiquetas/configuracion_etiqueta.h"

#include "core/datos/rutas.h"
#include "documents/tickets/logo_ticket.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>
#include <utility>

namespace etiquetas {

namespace {

using ficheros::LineaDeclarada;
using ficheros::TipoAjuste;

// A number line named by its box; its range is the box's. The sheet file
// keeps its boxes' numbers as the designer writes them (vb::NumeroPlano).
LineaDeclarada lineaCifra(const QString& campo, Intervalo i, double defecto = 0, TipoAjuste tipo = TipoAjuste::Numero) {
    // The default is stored in the type of the line: whole for the rows and columns, floating
    // point for the margins and sizes.
    LineaDeclarada l{campo, tipo, tipo == TipoAjuste::Entero ? QVariant(qlonglong(defecto)) : QVariant(defecto),
                     i.minimo, i.maximo, true};
    l.comoSeTeclea = true;
    return l;
}
// The other files' numbers and every flag are written as the print
// statement writes them (" 8 ").
LineaDeclarada impresa(LineaDeclarada l) {
    // lineaCifra has already set comoSeTeclea, so it must be cleared here for the line to have
    // only the printed form.
    l.impreso = true;
    l.comoSeTeclea = false;
    return l;
}
// The whole numbers of the font, reference and text files share the range -32768 to 32767; each
// declaration gives just a name and a default.
LineaDeclarada lineaEntera(const QString& campo, double defecto) {
    return impresa(lineaCifra(campo, kCajaNumero, defecto, TipoAjuste::Entero));
}
// A check box's line: set only when it reads exactly 1.
LineaDeclarada lineaMarca(const QString& campo) { return impresa(lineaCifra(campo, kCajaNumero)); }
// The comparison is exact: 2 and -1 are within the line's range but leave the box unchecked.
bool marcadaEn(const ficheros::ValoresAjustes& v, const QString& campo) { return v.numero(campo) == 1.0; }

// The second face's boxes share the first's names in the messages.
QString campoDeCara(const char* campo, int k) {
    // The name is also the key under which a value is kept. Without the suffix "Imprimir PVP" of
    // both faces would be one key, and one face would overwrite the other.
    return QString::fromUtf8(campo) + (k == 0 ? QString() : QStringLiteral(", otra cara"));
}

// The order is that of the lines in the file, and the code picks entries by index: 0, 5 and 8 are
// the flags, the rest numbers. Moving an entry means changing declaracionHoja, leeItems and
// valoresItems together.
const char* const kCamposItems[] = {
    "Imprimir código de barras", "Inicio horizontal del código de barras", "Inicio vertical del código de barras",
    "Ancho del código de barras", "Alto del código de barras", "Imprimir PVP", "Inicio horizontal de PVP",
    "Inicio vertical de PVP", "Imprimir Concepto", "Inicio horizontal de Concepto", "Inicio vertical de Concepto"};
// Sizes stand at even indexes and flags at odd ones; declaracionFuentes tells them apart by that.
const char* const kCamposFuentes[] = {"Tamaño letra de Concepto", "Negrita de Concepto", "Tamaño letra de PVP",
                                      "Negrita de PVP"};
// The order here is the line order of the file, and leeReferencia and valoresReferencia use the
// same indexes.
const char* const kCamposReferencia[] = {"Inicio horizontal de la referencia", "Inicio vertical de la referencia",
                                         "Tamaño letra de la referencia", "Negrita de la referencia",
                                         "Imprimir referencia"};
const char* const kCamposTexto[] = {"Texto libre", "Inicio horizontal del texto libre",
                                    "Inicio vertical del texto libre", "Tamaño letra del texto libre",
                                    "Negrita del texto libre"};
// These names serve both as keys to the values and as the box names shown in messages, so a change
// of wording here must stay in this one place.
const QString kCampoFilas = QStringLiteral("Nº filas"), kCampoColumnas = QStringLiteral("Nº columnas"),
              kCampoMargenSuperior = QStringLiteral("Margen superior"),
              kCampoMargenLateral = QStringLiteral("Margen lateral"), kCampoAncho = QStringLiteral("Ancho de Etiqueta"),
              kCampoAlto = QStringLiteral("Alto de Etiqueta"), kCampoDoble = QStringLiteral("Etiqueta doble");

// n.eti: the sheet, then both faces' items (flags, then positions and sizes).
ficheros::DeclaracionAjustes declaracionHoja(const QString& fichero) {
    ficheros::DeclaracionAjustes d{fichero,
                                   {lineaCifra(kCampoFilas, kFilasColumnas, 0, TipoAjuste::Entero),
                                    lineaCifra(kCampoColumnas, kFilasColumnas, 0, TipoAjuste::Entero),
                                    lineaCifra(kCampoMargenSuperior, kMargenHoja),
                                    lineaCifra(kCampoMargenLateral, kMargenHoja),
                                    lineaCifra(kCampoAncho, kMedidaEtiqueta), lineaCifra(kCampoAlto, kMedidaEtiqueta)}};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 11; ++i)
            d.lineas.append(i == 0 || i == 5 || i == 8 ? lineaMarca(campoDeCara(kCamposItems[i], k))
                                                       : lineaCifra(campoDeCara(kCamposItems[i], k), kCajaNumero));
    return d;
}

// nt.eti: size and bold of the concept and the PVP, face by face.
ficheros::DeclaracionAjustes declaracionFuentes(const QString& fichero) {
    // Four lines for each face, eight in all. The default size of 8 is the one Cara starts with,
    // so a missing line and a missing file give the same result.
    ficheros::DeclaracionAjustes d{fichero, {}};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i)
            d.lineas.append(i % 2 == 0 ? lineaEntera(campoDeCara(kCamposFuentes[i], k), 8) : lineaMarca(campoDeCara(kCamposFuentes[i], k)));
    return d;
}

// The defaults 5, 24 and 8 repeat those of Cara: these serve when a line is missing, and those of
// Cara when the whole file is. Change both together.
ficheros::DeclaracionAjustes declaracionReferencia(const QString& fichero) {
    return {fichero,
            {lineaEntera(QString::fromUtf8(kCamposReferencia[0]), 5), lineaEntera(QString::fromUtf8(kCamposReferencia[1]), 24),
             lineaEntera(QString::fromUtf8(kCamposReferencia[2]), 8), lineaMarca(QString::fromUtf8(kCamposReferencia[3])),
             lineaMarca(QString::fromUtf8(kCamposReferencia[4]))}};
}

// The text line of a file that is there but stops before it reads empty,
// as it always did; the file missing gives "Nombre empresa".
ficheros::DeclaracionAjustes declaracionTexto(const QString& fichero) {
    return {fichero,
            {{QString::fromUtf8(kCamposTexto[0]), TipoAjuste::Texto, QString()}, lineaEntera(QString::fromUtf8(kCamposTexto[1]), 15),
             lineaEntera(QString::fromUtf8(kCamposTexto[2]), 24), lineaEntera(QString::fromUtf8(kCamposTexto[3]), 8),
             lineaMarca(QString::fromUtf8(kCamposTexto[4]))}};
}

// A file's values by its declaration; nothing when it is missing or could
// not be read. Every message goes to `avisos`.
std::optional<ficheros::ValoresAjustes> leeDeclarado(const ficheros::DeclaracionAjustes& d, QStringList& avisos,
                                            bool* existe = nullptr) {
    // The declaration holds the bare file name; rutaExistente turns it into the path that is read.
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(d, Basico::rutaExistente(d.fichero));
    // Set before the early return, so the caller learns whether the file was found even when no
    // values come back.
    if (existe)
        *existe = r.existe;
    if (r.error)
        avisos.append(*r.error);
    // Messages about single lines do not stop the reading: the values are still returned, and the
    // caller has to look at the list to know that some are defaults.
    avisos.append(r.avisos);
    if (!r.existe || r.error)
        return std::nullopt;
    return r.valores;
}

// One face's items of the sheet file.
void leeItems(const ficheros::ValoresAjustes& v, int k, Cara& c) {
    // The names depend on the face, so one routine serves both; the indexes are those of
    // kCamposItems.
    const auto n = [&](int i) { return v.numero(campoDeCara(kCamposItems[i], k)); };
    c.barras = marcadaEn(v, campoDeCara(kCamposItems[0], k));
    c.hBarras = n(1);
    c.vBarras = n(2);
    c.anchoBarras = n(3);
    c.altoBarras = n(4);
    c.pvp = marcadaEn(v, campoDeCara(kCamposItems[5], k));
    c.hPvp = n(6);
    c.vPvp = n(7);
    c.concepto = marcadaEn(v, campoDeCara(kCamposItems[8], k));
    c.hConcepto = n(9);
    c.vConcepto = n(10);
}

// When the file gives no values the face is left untouched and keeps what Cara starts with.
void leeReferencia(const QString& nombre, Cara& c, bool segunda, QStringList& avisos) {
    const std::optional<ficheros::ValoresAjustes> v = leeDeclarado(declaracionReferencia(nombre), avisos);
    if (!v)
        return;
    const auto campo = [](int i) { return QString::fromUtf8(kCamposReferencia[i]); };
    c.hReferencia = v->entero(campo(0));
    c.vReferencia = v->entero(campo(1));
    c.tamanoReferencia = v->entero(campo(2));
    // Only the second face replaces a size of zero or less: a 0 on the third line becomes 8 there,
    // while on the first face it stays 0.
    if (segunda && c.tamanoReferencia <= 0)
        c.tamanoReferencia = 8;
    c.negritaReferencia = marcadaEn(*v, campo(3));
    c.imprimeReferencia = marcadaEn(*v, campo(4));
}

// A missing file leaves "Nombre empresa", whereas a file that has been read replaces it even with
// an empty text.
void leeTexto(const QString& nombre, Cara& c, QStringList& avisos) {
    const std::optional<ficheros::ValoresAjustes> v = leeDeclarado(declaracionTexto(nombre), avisos);
    if (!v)
        return;
    const auto campo = [](int i) { return QString::fromUtf8(kCamposTexto[i]); };
    c.texto = v->texto(campo(0));
    c.hTexto = v->entero(campo(1));
    c.vTexto = v->entero(campo(2));
    c.tamanoTexto = v->entero(campo(3));
    c.negritaTexto = marcadaEn(*v, campo(4));
}

// A logo file by the logo dialog's own declaration, which writes it; a
// comma is a decimal point there too.
ficheros::DeclaracionAjustes declaracionLogo(const QString& fichero) {
    // Sharing the dialog's declaration keeps reader and writer agreed on the lines; only the file
    // name and the decimal comma are set here.
    ficheros::DeclaracionAjustes d = tickets::declaracionLogo(int(tickets::ModoLogo::Etiqueta));
    d.fichero = fichero;
    for (LineaDeclarada& l : d.lineas)
        l.comaDecimal = true;
    return d;
}

void leeLogo(const QString& nombre, Logo& g, QStringList& avisos) {
    const std::optional<ficheros::ValoresAjustes> v = leeDeclarado(declaracionLogo(nombre), avisos);
    if (!v)
        return;
    const tickets::LogoTicket l = tickets::logoDe(*v, int(tickets::ModoLogo::Etiqueta));
    // Reached only when values came back, so a logo file that is there but gave an error leaves
    // this false, with its message in the list.
    g.existe = true;
    g.fichero = l.ruta;
    g.horizontal = l.inicio;
    g.ancho = l.ancho;
    g.vertical = l.inicioY;
    g.alto = l.alto;
}

// A file of a single line, the flag for the double label.
ficheros::DeclaracionAjustes declaracionDoble(const QString& fichero) { return {fichero, {lineaMarca(kCampoDoble)}}; }

// What the writer takes for each kind of line: a sheet number as the
// designer writes it, a whole number, a check box.
QVariant plano(double v) { return vb::NumeroPlano(v); }
// Gives the 1 that marcadaEn looks for, or 0.
QVariant marca(bool v) { return qlonglong(v ? 1 : 0); }

// The array must follow kCamposItems entry by entry, since values and names are paired by index:
// entry 5 is the PVP flag, and 6 and 7 its position.
void valoresItems(const Cara& c, int k, ficheros::ValoresAjustes& v) {
    const auto campo = [k](int i) { return campoDeCara(kCamposItems[i], k); };
    const QVariant valores[] = {marca(c.barras), plano(c.hBarras), plano(c.vBarras), plano(c.anchoBarras),
                                plano(c.altoBarras), marca(c.pvp), plano(c.hPvp), plano(c.vPvp),
                                marca(c.concepto), plano(c.hConcepto), plano(c.vConcepto)};
    for (int i = 0; i < 11; ++i)
        v.fija(campo(i), valores[i]);
}

// Fills the same 28 names that declaracionHoja lists, the sheet's six and then both faces'.
ficheros::ValoresAjustes valoresHoja(const Configuracion& c) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoFilas, plano(c.filas));
    v.fija(kCampoColumnas, plano(c.columnas));
    v.fija(kCampoMargenSuperior, plano(c.margenSuperior));
    v.fija(kCampoMargenLateral, plano(c.margenLateral));
    v.fija(kCampoAncho, plano(c.ancho));
    v.fija(kCampoAlto, plano(c.alto));
    for (int k = 0; k < 2; ++k)
        valoresItems(c.caras[size_t(k)], k, v);
    return v;
}

// The keys carry the face, so the order of these calls does not matter; the declaration is what
// lists the lines in file order.
ficheros::ValoresAjustes valoresFuentes(const Configuracion& c) {
    ficheros::ValoresAjustes v;
    for (int k = 0; k < 2; ++k) {
        const Cara& cara = c.caras[size_t(k)];
        v.fija(campoDeCara(kCamposFuentes[0], k), qlonglong(cara.tamanoConcepto));
        v.fija(campoDeCara(kCamposFuentes[1], k), marca(cara.negritaConcepto));
        v.fija(campoDeCara(kCamposFuentes[2], k), qlonglong(cara.tamanoPvp));
        v.fija(campoDeCara(kCamposFuentes[3], k), marca(cara.negritaPvp));
    }
    return v;
}

// Takes one face, as each has its own reference file. The names therefore need no suffix.
ficheros::ValoresAjustes valoresReferencia(const Cara& c) {
    const auto campo = [](int i) { return QString::fromUtf8(kCamposReferencia[i]); };
    ficheros::ValoresAjustes v;
    v.fija(campo(0), qlonglong(c.hReferencia));
    v.fija(campo(1), qlonglong(c.vReferencia));
    v.fija(campo(2), qlonglong(c.tamanoReferencia));
    v.fija(campo(3), marca(c.negritaReferencia));
    v.fija(campo(4), marca(c.imprimeReferencia));
    return v;
}

// The text goes as it is; the other four values are whole numbers, the flag included.
ficheros::ValoresAjustes valoresTexto(const Cara& c) {
    const auto campo = [](int i) { return QString::fromUtf8(kCamposTexto[i]); };
    ficheros::ValoresAjustes v;
    v.fija(campo(0), c.texto);
    v.fija(campo(1), qlonglong(c.hTexto));
    v.fija(campo(2), qlonglong(c.vTexto));
    v.fija(campo(3), qlonglong(c.tamanoTexto));
    v.fija(campo(4), marca(c.negritaTexto));
    return v;
}

// One file of a configuration: its declaration's bytes, written whole at
// the path the save gives (its scratch name until all are written).
ficheros::Reemplazo fichero(const ficheros::DeclaracionAjustes& d, const ficheros::ValoresAjustes& v) {
    // The bytes are made now and kept in the lambda, so the later writing does not depend on the
    // configuration. The negation turns the result of grabaBytesAjustes into true for success.
    return {Basico::rutaExistente(d.fichero), [bytes = ficheros::textoAjustes(d, v)](const QString& ruta) {
                return !ficheros::grabaBytesAjustes(bytes, ruta, false);
            }};
}

}  // namespace

QStringList camposHoja() {
    QStringList r;
    for (const LineaDeclarada& l : declaracionHoja(QString()).lineas)
        r.append(l.campo);
    return r;
}

// Keeps the order in which the struct declares its names.
QStringList Ficheros::todos() const {
    return {Fichero, FicheroT, FicheroR, FicheroTXT, FicheroLogo, FicheroR2, FicheroTXT2, FicheroLogo2, FicheroDobles};
}

// The values fill the struct by position, so they must follow its order of declaration. For "3"
// the sheet is 3.eti, the fonts 3t.eti and the second face's reference 3rt_2.eti.
Ficheros Inicializa_Ficheros(const QString& n) {
    return {n + QStringLiteral(".eti"),      n + QStringLiteral("t.eti"),     n + QStringLiteral("rt.eti"),
            n + QStringLiteral("txt.eti"),   n + QStringLiteral("logo.eti"),  n + QStringLiteral("rt_2.eti"),
            n + QStringLiteral("txt_2.eti"), n + QStringLiteral("logo_2.eti"), n + QStringLiteral("Dbl.eti")};
}

double numeroLinea(const QString& linea) { return vb::ValTecleado(linea); }

// "2,5" gives 2 and "3,5" gives 4, as halves go to the even number.
int enteroLinea(const QString& linea, int defecto) {
    const double v = numeroLinea(linea);
    // Infinity, NaN and far values are turned away before the conversion. The limits leave room
    // for rounding: -32768.5 rounds to -32768, which fits, while 32767.5 rounds to 32768, which
    // does not, and is left for `ok` to settle.
    if (!std::isfinite(v) || v < -32768.5 || v > 32767.5)
        return defecto;
    bool ok = true;
    const int n = vb::CInt(v, &ok);
    return ok ? n : defecto;
}

bool banderaLinea(const QString& linea) { return numeroLinea(linea) == 1.0; }

// No file stops the reading of the next: a missing sheet leaves rows and columns at 0 and
// existeHoja false, but the others are still read, so that one call gathers all the messages.
Configuracion carga(const QString& n) {
    Configuracion c;
    c.numero = n;
    c.ficheros = Inicializa_Ficheros(n);
    const Ficheros& f = c.ficheros;
    if (const std::optional<ficheros::ValoresAjustes> v = leeDeclarado(declaracionHoja(f.Fichero), c.avisos, &c.existeHoja)) {
        c.filas = v->entero(kCampoFilas);
        c.columnas = v->entero(kCampoColumnas);
        c.margenSuperior = v->numero(kCampoMargenSuperior);
        c.margenLateral = v->numero(kCampoMargenLateral);
        c.ancho = v->numero(kCampoAncho);
        c.alto = v->numero(kCampoAlto);
        // A file of the older form ends after line 17: the second face
        // keeps its defaults.
        for (int k = 0; k < 2; ++k)
            leeItems(*v, k, c.caras[size_t(k)]);
    }
    // A font file of the older form ends after line 4: the second face's
    // defaults.
    if (const std::optional<ficheros::ValoresAjustes> v = leeDeclarado(declaracionFuentes(f.FicheroT), c.avisos)) {
        for (int k = 0; k < 2; ++k) {
            Cara& cara = c.caras[size_t(k)];
            cara.tamanoConcepto = v->entero(campoDeCara(kCamposFuentes[0], k));
            cara.negritaConcepto = marcadaEn(*v, campoDeCara(kCamposFuentes[1], k));
            cara.tamanoPvp = v->entero(campoDeCara(kCamposFuentes[2], k));
            cara.negritaPvp = marcadaEn(*v, campoDeCara(kCamposFuentes[3], k));
        }
    }
    // Each of these calls touches its own part of one face, so their order shows only in the order
    // of the messages.
    leeReferencia(f.FicheroR, c.caras[0], false, c.avisos);
    leeReferencia(f.FicheroR2, c.caras[1], true, c.avisos);
    leeTexto(f.FicheroTXT, c.caras[0], c.avisos);
    leeTexto(f.FicheroTXT2, c.caras[1], c.avisos);
    leeLogo(f.FicheroLogo, c.caras[0].logo, c.avisos);
    leeLogo(f.FicheroLogo2, c.caras[1].logo, c.avisos);
    // Without this file the label stays single.
    if (const std::optional<ficheros::ValoresAjustes> v = leeDeclarado(declaracionDoble(f.FicheroDobles), c.avisos))
        c.doble = marcadaEn(*v, kCampoDoble);
    return c;
}

// Works in three stages: check the folder, check and prepare all seven files, then replace them
// together. The result is the bare name of a file, ready for avisoEscritura, and not its full
// path.
std::optional<QString> guarda(const Configuracion& c, QString* motivo) {
    const Ficheros& f = c.ficheros;
    // Cleared first, so that a refusal from an earlier call is not shown for a different failure.
    if (motivo)
        motivo->clear();
    // No single file is to blame here, so the sheet's name stands for the whole configuration, and
    // `motivo` stays empty.
    if (!ficheros::puedeEscribirEn(Basico::carpetaDatos()))
        return f.Fichero;
    const auto& a = c.caras[0];
    const auto& b = c.caras[1];
    ficheros::ValoresAjustes doble;
    doble.fija(kCampoDoble, marca(c.doble));
    // The order matters further down, where a failed replacement is matched to its name by index.
    const QList<std::pair<ficheros::DeclaracionAjustes, ficheros::ValoresAjustes>> siete = {
        {declaracionHoja(f.Fichero), valoresHoja(c)},
        {declaracionFuentes(f.FicheroT), valoresFuentes(c)},
        {declaracionReferencia(f.FicheroR), valoresReferencia(a)},
        {declaracionReferencia(f.FicheroR2), valoresReferencia(b)},
        {declaracionTexto(f.FicheroTXT), valoresTexto(a)},
        {declaracionTexto(f.FicheroTXT2), valoresTexto(b)},
        {declaracionDoble(f.FicheroDobles), doble},
    };
    // Something that is not a plain file in the place of one (a FIFO, a
    // link leading nowhere) is never replaced.
    QList<ficheros::Reemplazo> reemplazos;
    // Nothing is written in this loop. A refusal on the seventh file therefore still leaves the
    // first six as they were.
    for (const auto& [d, v] : siete) {
        if (const std::optional<QString> no = ficheros::noSeGraba(Basico::rutaExistente(d.fichero), false)) {
            if (motivo)
                *motivo = *no;
            return d.fichero;
        }
        reemplazos.append(fichero(d, v));
    }
    // All seven or none: a configuration half new would print neither the
    // old labels nor the new ones.
    QString fallido;
    if (ficheros::reemplazaVarios(reemplazos, &fallido))
        return std::nullopt;
    // The failure comes back as a destination path, while the caller expects the name, so the
    // entry at the same index of `siete` supplies it: index 3 gives the second face's reference
    // file.
    for (qsizetype i = 0; i < reemplazos.size(); ++i)
        if (reemplazos[i].destino == fallido)
            return siete[i].first.fichero;
    // When the path matches none of the seven, the sheet's name is given, so that a failure is not
    // taken for success.
    return f.Fichero;
}

// The three texts go in by one call to arg, which does not look for markers again inside what it
// has just inserted.
QString avisoFueraDeIntervalo(const QString& caja, Intervalo i) {
    return QStringLiteral("El valor de «%1» ha de ser un número entre %2 y %3.")
        .arg(caja, vb::CStrPunto(i.minimo), vb::CStrPunto(i.maximo));
}

// Ends in a colon and a space, so the message can be joined straight on.
QString deConfiguracion(const QString& nombre) {
    return QStringLiteral("Configuración de etiquetas «%1»: ").arg(nombre);
}

QString avisoEscritura(const QString& fichero, const QString& motivo) {
    // A refusal is already a sentence, so only the outcome is added to it and the file name is not
    // used.
    if (!motivo.isEmpty())
        return motivo + QStringLiteral(" La configuración no se ha guardado.");
    return QStringLiteral("No se ha podido guardar el fichero %1; la configuración no se ha guardado entera.").arg(fichero);
}

}  // namespace etiquetas
