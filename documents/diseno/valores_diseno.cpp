/*
 * Turns the lines of a layout table into one text per box, and composes a line again when one of
 * its boxes changes. On loading, deFichero reads the table and rellena walks the line map:
 * rellenaLinea decodes each record, the companion supplies the price flags, and compone then
 * writes most of the decoded lines back in the boxes' own form. On editing, fija stores the text
 * first and then composes the lines that use it. m_cajas and m_tabla hold the same layout in two
 * forms, so a change to a box has to go through fija to reach the table that graba writes.
 */
#include "documents/diseno/valores_diseno.h"

#include "core/basico/conversiones.h"
#include "documents/diseno/formas_diseno.h"
#include "platform/vb/numeros.h"

#include <QSet>

namespace diseno {

namespace {

const QString kUno = QStringLiteral("1");
const QString kCero = QStringLiteral("0");
// Caption given to the second box of a "^" line that has no "^"; the trailing space belongs to it.
const QString kMaterial = QStringLiteral("Accesorios entregados: ");
const QString kTfno = QStringLiteral("Tfno.:");

// A check box's value from a line (0, 1 or 2, the greyed state); nothing
// for any other value, which leaves the box as it was.
std::optional<QString> marcaDe(const QString& linea) {
    // Val reads an empty or non-numeric text as 0, so such a line clears the box; 3 or 1.5 gives
    // nothing.
    const double v = vb::Val(linea);
    if (v == 0 || v == 1 || v == 2)
        return QString::number(int(v));
    return std::nullopt;
}

// Any text but "1" or "2" becomes "0", so a composed mark takes exactly one character, as the
// readers that split a line by position expect.
QString digito(const QString& marca) {
    return marca == kUno || marca == QStringLiteral("2") ? marca : kCero;
}

QString finDeLineaACircunflejo(const QString& texto) {
    QString t = texto;
    // The CR LF pair goes first; otherwise one line break would become two "^".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("^"));
    t.replace(u'\r', u'^');
    t.replace(u'\n', u'^');
    return t;
}

// First index of each section in a complete table.
int inicioSeccion(int s, int n, int m) {
    // n and m are the lengths of the two variable text blocks, so each start moves with the blocks
    // before it. With n = 4 and m = 2, section 2 starts at 15, section 3 at 36 and section 4 at
    // 61.
    switch (s) {
    case 1: return 1;
    case 2: return n + 11;
    case 3: return n + 32;
    case 4: return n + m + 55;
    case 5: return n + m + 71;
    case 6: return n + m + 95;
    case 7: return n + m + 96;
    case 8: return n + m + 102;
    }
    return 0;
}

}  // namespace

ValoresDiseno::ValoresDiseno(const QString& fichero, LineasDiseno tabla)
    : m_fichero(fichero), m_tabla(std::move(tabla)) {}

ValoresDiseno ValoresDiseno::deFichero(const QString& fichero, bool* ok, QString* error, QStringList* avisos) {
    LineasDiseno t;
    const bool leido = lee(fichero, t, error, avisos);
    if (ok)
        *ok = leido;
    ValoresDiseno v(fichero, t);
    // After a failed read the boxes stay empty: numero then gives 0 and indice -1.
    if (leido)
        v.rellena();
    return v;
}

double ValoresDiseno::numero(const QString& caja) const {
    return vb::Val(m_cajas.value(caja));
}

int ValoresDiseno::indice(const QString& caja) const {
    // A box never filled gives -1, while one holding an empty text gives 0.
    return m_cajas.contains(caja) ? int(vb::Val(m_cajas.value(caja))) : -1;
}

// Record i is the line's real place in the loaded table. The result decides whether rellena
// composes the line again afterwards, so false also protects the stored text.
bool ValoresDiseno::rellenaLinea(const DefLinea& d, int i) {
    const QString linea = m_tabla.texto(i);
    const QString c1 = QLatin1String(d.caja);
    const QString c2 = d.pareja ? QString(QLatin1String(d.pareja)) : QString();
    switch (d.relleno) {
    case Relleno::Ninguno: {
        const int n = m_tabla.n();
        const int desde = d.seccion == 1 ? 8 : n + 53;
        const int cuantas = d.seccion == 1 ? n : m_tabla.m();
        QStringList partes;
        for (int k = 0; k < cuantas; ++k)
            partes.append(m_tabla.texto(desde + k));
        m_cajas[c1] = partes.join(QStringLiteral("\r\n"));
        return false;
    }
    case Relleno::Texto:
    case Relleno::SinCambio: m_cajas[c1] = linea; break;
    case Relleno::Numero: m_cajas[c1] = numeroGeneral(linea); break;
    case Relleno::Pie: m_cajas[c1] = QString(linea).replace(u'^', QStringLiteral("\r\n")); break;
    case Relleno::DosMarcas:
        // Two characters are two marks, "10" giving "1" and "0". Any other length is read as a
        // single mark and clears the second box.
        if (linea.size() == 2) {
            m_cajas[c1] = digito(marcaDe(linea.left(1)).value_or(kCero));
            m_cajas[c2] = digito(marcaDe(linea.mid(1)).value_or(kCero));
        } else {
            m_cajas[c1] = marcaDe(linea).value_or(kCero);
            m_cajas[c2] = kCero;
        }
        break;
    case Relleno::Arroba: {
        m_cajas[c1] = numeroGeneral(Devuelve_Parte_Numerica(linea));
        const QString resto = Devuelve_Resto_Texto(linea);
        // A line without a caption takes the map's default, and the table line is completed with
        // it too. Otherwise the first character of the rest, the separator, is dropped.
        if (resto.isEmpty()) {
            const QString defecto = QLatin1String(d.detalle);
            m_cajas[c2] = defecto;
            m_tabla.fija(i, linea + u'@' + defecto);
        } else {
            m_cajas[c2] = resto.mid(1);
        }
        break;
    }
    case Relleno::NumeroTfno: {
        m_cajas[c1] = Devuelve_Parte_Numerica(linea);
        const QString resto = Devuelve_Resto_Texto(linea);
        if (resto.isEmpty()) {
            m_cajas[c2] = kTfno;
            m_tabla.fija(i, linea + kTfno);
        } else {
            // A lone "@" stands for a caption left empty on purpose; compone writes it for that
            // case. Without it the line would end at the number and load again with the default
            // caption.
            m_cajas[c2] = resto.trimmed() == QStringLiteral("@") ? QString("") : resto;
        }
        break;
    }
    case Relleno::NumeroTexto:
        m_cajas[c1] = Devuelve_Parte_Numerica(linea);
        m_cajas[c2] = Devuelve_Resto_Texto(linea);
        break;
    case Relleno::NumeroArroba: {
        m_cajas[c1] = Devuelve_Parte_Numerica(linea);
        // Here "@" is a flag and not a separator. With the detail "si" its presence checks the
        // box; with any other detail its absence does.
        const bool arroba = Devuelve_Resto_Texto(linea) == QStringLiteral("@");
        const bool marcadaSiArroba = qstrcmp(d.detalle, "si") == 0;
        m_cajas[c2] = arroba == marcadaSiArroba ? kUno : kCero;
        break;
    }
    case Relleno::MarcaTexto:
        m_cajas[c1] = digito(marcaDe(linea.left(1)).value_or(kCero));
        m_cajas[c2] = linea.mid(1);
        break;
    case Relleno::Asterisco: {
        // Only the first "*" separates, and trailing spaces of the caption are dropped: "4*IVA  "
        // gives the caption "IVA". Without a "*" the caption box is left as it was.
        const qsizetype p = linea.indexOf(u'*');
        if (p >= 0) {
            m_cajas[c1] = numeroGeneral(linea.left(p));
            QString titulo = linea.mid(p + 1);
            while (!titulo.isEmpty() && titulo.back() == u' ')
                titulo.chop(1);
            m_cajas[c2] = titulo;
        } else {
            m_cajas[c1] = numeroGeneral(linea);
        }
        break;
    }
    case Relleno::Circunflejo: {
        const qsizetype p = linea.indexOf(u'^');
        m_cajas[c1] = p >= 0 ? linea.left(p) : linea;
        m_cajas[c2] = p >= 0 ? linea.mid(p + 1) : kMaterial;
        break;
    }
    case Relleno::Indice: {
        bool ok = true;
        const int v = vb::CInt(vb::Val(linea), &ok);
        // An index outside 0 to d.maximo shows as "-1", which compone refuses to write, so the
        // stored line survives loading.
        m_cajas[c1] = ok && v >= 0 && v <= d.maximo ? QString::number(v) : QStringLiteral("-1");
        break;
    }
    case Relleno::Marca:
        // An unreadable mark returns false, which keeps both the box and its line unchanged.
        if (const auto v = marcaDe(linea))
            m_cajas[c1] = *v;
        else
            return false;
        break;
    }
    return true;
}

void ValoresDiseno::rellena() {
    const int n = m_tabla.n();
    const int m = m_tabla.m();
    // Records of each section, by their line number in it.
    QHash<int, QList<int>> porSeccion;
    // Grouping by section lets a line be found by its offset within the section, so a short
    // section does not shift the boxes of those after it.
    for (int i = 1; i <= m_tabla.Num_Lineas_Configuracion(); ++i)
        porSeccion[m_tabla.seccion(i)].append(i);

    QList<const DefLinea*> rellenas;
    for (const DefLinea& d : mapa()) {
        if (d.seccion > m_tabla.Ultima_Seccion_Configuracion())
            continue;
        // Zero-based offset: with n = 4 section 2 starts at 15, so complete index 17 is its third
        // record.
        const int k = diseno::indice(d, n, m) - inicioSeccion(d.seccion, n, m);
        const QList<int>& registros = porSeccion.value(d.seccion);
        if (k < 0 || k >= registros.size())
            continue;  // a shorter section leaves its boxes as they were
        // The pointers are used after this loop, so the table mapa() returns must outlive it.
        if (rellenaLinea(d, registros[k]))
            rellenas.append(&d);
    }

    // The prices flags live in the companion.
    if (m_tabla.Ultima_Seccion_Configuracion() >= 4 && !porSeccion.value(4).isEmpty()) {
        // Without a companion the prices box is cleared; chMostrarReferencia changes only when the
        // second line exists.
        const Companero c = leeCompanero(m_fichero);
        if (c.existe) {
            m_cajas[QStringLiteral("chPrecios")] = digito(marcaDe(c.linea1.trimmed()).value_or(kCero));
            if (c.tieneLinea2)
                m_cajas[QStringLiteral("chMostrarReferencia")] = digito(marcaDe(c.linea2.trimmed()).value_or(kCero));
        } else {
            m_cajas[QStringLiteral("chPrecios")] = kCero;
        }
    }
    // Runs last, so with records in section 5 this value replaces the one set above. The box is
    // inverted: checked means prices are not shown.
    if (m_tabla.Ultima_Seccion_Configuracion() >= 5 && !porSeccion.value(5).isEmpty())
        m_cajas[QStringLiteral("chPrecios")] = Muestra_Precios(m_fichero) ? kCero : kUno;

    // Setting a box writes its line back in the box's form; the two
    // width-and-caption lines and the logo flags keep their loaded text.
    for (const DefLinea* d : rellenas)
        if (d->composicion != Composicion::Asterisco && d->composicion != Composicion::DosDigitos)
            compone(*d);
}

void ValoresDiseno::compone(const DefLinea& d) {
    const int i = diseno::indice(d, m_tabla.n(), m_tabla.m());
    // When the table lacks the line, the new value lives only in m_cajas.
    if (!m_tabla.existe(i))
        return;
    const QString c1 = m_cajas.value(QLatin1String(d.caja));
    const QString c2 = d.pareja ? m_cajas.value(QLatin1String(d.pareja)) : QString();
    QString linea;
    switch (d.composicion) {
    case Composicion::Ninguna: return;
    case Composicion::Texto: linea = c1; break;
    case Composicion::Numero: linea = Normaliza_Numeros(c1); break;
    case Composicion::Pie: linea = finDeLineaACircunflejo(c1); break;
    case Composicion::DosDigitos: linea = digito(c1) + digito(c2); break;
    case Composicion::Arroba: linea = c1 + u'@' + c2; break;
    case Composicion::NumeroTfno: linea = c1 + (c2.isEmpty() ? QStringLiteral("@") : c2); break;
    case Composicion::Seguido: linea = c1 + c2; break;
    case Composicion::Sufijo: {
        // The detail carries two settings: a length of three asks for the number to be normalised,
        // and the ending "si" puts "@" on a checked box instead of an unchecked one. With "si",
        // "7" and a checked box give "7@".
        const QLatin1String detalle(d.detalle);
        const bool normaliza = detalle.size() == 3;
        const bool cuandoMarcada = detalle.endsWith(QLatin1String("si"));
        linea = normaliza ? Normaliza_Numeros(c1) : c1;
        if ((c2 == kUno) == cuandoMarcada)
            linea += u'@';
        break;
    }
    case Composicion::DigitoTexto: linea = digito(c1) + c2; break;
    case Composicion::Asterisco: linea = Basico::Numero_SQL(vb::Val(c1)) + u'*' + c2; break;
    case Composicion::Circunflejo: linea = c1 + u'^' + c2; break;
    case Composicion::Indice: {
        const int v = int(vb::Val(c1));
        // The empty test is needed because Val reads an empty text as 0, which would be stored as
        // a valid index.
        if (c1.isEmpty() || v < 0 || v > d.maximo)
            return;
        linea = QString::number(v);
        break;
    }
    case Composicion::Digito: linea = digito(c1); break;
    }
    m_tabla.fija(i, linea);
}

bool ValoresDiseno::fija(const QString& caja, const QString& valor) {
    // Stored before composing, because compone reads its texts from m_cajas. A box with no line in
    // the map is still kept, and the result is false.
    m_cajas[caja] = valor;
    bool redibuja = false;
    for (const DefLinea* d : lineasDeCaja(caja)) {
        compone(*d);
        redibuja = redibuja || d->redibuja;
    }
    return redibuja;
}

const QStringList& ValoresDiseno::estilos() {
    // Combo1 holds a position in this list, so reordering it would change the style of layouts
    // already stored.
    static const QStringList e = {QStringLiteral("Recuadros Sombreados"), QStringLiteral("Recuadros Sin Sombra"),
                                  QStringLiteral("Recuadros Suavizados"), QStringLiteral("Pre-Impreso")};
    return e;
}

QString ValoresDiseno::estilo() const {
    return estilos().value(indice(QStringLiteral("Combo1")));
}

double ValoresDiseno::Devuelve_Maximo_Ancho_Finales() const {
    double r = 0;
    for (const char* c : {"txtBaseAncho", "txtImp1Ancho", "txtImp2Ancho", "txtRetAncho", "txtTTotalAncho"})
        r = std::max(r, numero(QLatin1String(c)));
    return r;
}

bool ValoresDiseno::graba(QString* error) {
    for (const char* c : {"txtResTfno", "txtResAveria"})
        for (const DefLinea* d : lineasDeCaja(QLatin1String(c)))
            compone(*d);
    // These values are handed over apart from the table. marcada accepts only "1", so a greyed "2"
    // counts as unchecked here.
    Grabacion g;
    g.empresa = texto(QStringLiteral("txtEmpresa"));
    g.conformidad = texto(QStringLiteral("txtConformidad"));
    g.vertical = marcada(QStringLiteral("chVertical"));
    g.sinPrecios = marcada(QStringLiteral("chPrecios"));
    g.referencia = marcada(QStringLiteral("chMostrarReferencia"));
    return diseno::graba(m_fichero, m_tabla, g, error);
}

}  // namespace diseno
