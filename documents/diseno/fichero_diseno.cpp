/*
 * Turns layout files into numbered line tables and back, and answers print-time questions about
 * them. The line map becomes a section declaration, the reader splits a file by it, and tablaDe
 * builds and completes the table. Saving goes the other way: the text blocks are rebuilt, the
 * result is checked against the map, and only then is it written. Two counts stored inside the
 * table shift the records after them, so an index holds only for the table it was worked out from.
 * The print-time questions skip the table and look at raw lines.
 */
#include "documents/diseno/fichero_diseno.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/rutas.h"
#include "documents/diseno/formas_diseno.h"
#include "documents/diseno/mapa_diseno.h"
#include "documents/numeracion/series.h"
#include "platform/files/declaracion_secciones.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/vb/numeros.h"

#include <QFile>
#include <QFileInfo>

namespace diseno {

namespace {

// A line of the map as the reader checks it: counts are blocks of at most
// 255 lines, flags 0 or 1, list positions within their list, positions and
// sizes numbers; every other form is a text the box filling reads its own
// way.
ficheros::LineaDeclarada lineaDeclarada(const DefLinea& d) {
    ficheros::LineaDeclarada l;
    l.campo = QLatin1String(d.caja);
    switch (d.relleno) {
    case Relleno::Ninguno:
        l.tipo = ficheros::TipoAjuste::Bloque;
        l.minimo = 0;
        l.maximo = 255;
        break;
    case Relleno::Numero:
    case Relleno::SinCambio:
        l.tipo = ficheros::TipoAjuste::Numero;
        break;
    case Relleno::Marca:
        l.tipo = ficheros::TipoAjuste::Entero;
        l.minimo = 0;
        l.maximo = 1;
        break;
    // Each list has its own last position, so the upper limit comes from the map line.
    case Relleno::Indice:
        l.tipo = ficheros::TipoAjuste::Entero;
        l.minimo = 0;
        l.maximo = d.maximo;
        break;
    default:
        l.tipo = ficheros::TipoAjuste::Texto;
        break;
    }
    return l;
}

// The layout file declared from the line map: eight sections, the company
// and acceptance texts blocks of 255 lines together at most; a file may
// end after section 6 (the reader completes it). Bounded by kMaxLineas and
// kMaxLargoLinea.
ficheros::DeclaracionSecciones declaracion(const QString& fichero) {
    // Built from the map once, on the first call; later calls copy it and change only the file
    // name, which leaves the shared base untouched.
    static const ficheros::DeclaracionSecciones base = [] {
        ficheros::DeclaracionSecciones d;
        for (int s = 1; s <= 8; ++s) {
            ficheros::SeccionDeclarada seccion;
            seccion.numero = s;
            for (const DefLinea& l : mapa())
                if (l.seccion == s)
                    seccion.lineas.append(lineaDeclarada(l));
            d.secciones.append(seccion);
        }
        d.bastaHasta = 6;
        d.maximoBloques = 255;
        d.maximoLineas = kMaxLineas;
        d.maximoLargo = kMaxLargoLinea;
        return d;
    }();
    ficheros::DeclaracionSecciones d = base;
    d.fichero = fichero;
    return d;
}

// The table of a read: its value lines, then the completion of files that
// end after section 6 or 7.
LineasDiseno tablaDe(const ficheros::LecturaSecciones& r) {
    LineasDiseno t;
    for (const ficheros::LineaSeccion& l : r.lineas)
        t.anade(l.texto, l.seccion);
    // The two completions chain: a file ending at section 6 gets six labour records, moves on to 7
    // and then also gets the "0" of section 8. One that ends earlier gets nothing here and keeps
    // its own last section.
    int ultima = r.ultimaSeccion;
    // Older files: the labour table (labour first) and side-by-side totals.
    if (ultima == 6) {
        for (const char* c : {"Mano de Obra", "Horas", "PVP. Hora", "%Dto", "Total", "0"})
            t.anade(QString::fromUtf8(c), 7);
        ultima = 7;
    }
    if (ultima == 7) {
        t.anade(QStringLiteral("0"), 8);
        ultima = 8;
    }
    t.fijaUltimaSeccion(ultima);
    return t;
}

// The lines of a layout file or companion as the layout reader splits
// them; `ok` false when it is missing, cannot be read, is no plain file or
// is larger than any layout (it is then not read at all).
QStringList lineasLeidas(const QString& ruta, bool* ok) {
    *ok = false;
    // The size is checked before the bytes are loaded, so an oversized file costs no memory.
    if (ficheros::noEsFicheroNormal(ruta) || QFileInfo(ruta).size() > kMaxBytes)
        return {};
    const ficheros::BytesAjustes b = ficheros::leeBytesAjustes(ruta);
    *ok = b.existe && !b.error;
    return *ok ? ficheros::lineasDeSecciones(declaracion(QFileInfo(ruta).fileName()), ficheros::decodifica(b.bytes))
               : QStringList();
}

// The table read from a file; `ok` false when it could not be read.
LineasDiseno tablaLeida(const QString& ruta, bool* ok) {
    // Reads through the section reader, which separates value lines from markers; lineasLeidas
    // instead returns the split lines with no table built from them.
    const ficheros::LecturaSecciones r = ficheros::leeSecciones(declaracion(QFileInfo(ruta).fileName()), ruta);
    *ok = r.existe && !r.error;
    return *ok ? tablaDe(r) : LineasDiseno();
}

}  // namespace

QString LineasDiseno::texto(int i) const {
    // Records count from 1 and the list from 0, hence the shift. An index outside the table gives
    // "", which lets n and m read a short table without a check of their own.
    return existe(i) ? m_lineas[i - 1].Texto : QString("");
}

int LineasDiseno::seccion(int i) const {
    return existe(i) ? m_lineas[i - 1].Seccion : 0;
}

bool LineasDiseno::fija(int i, const QString& texto) {
    if (!existe(i))
        return false;
    m_lineas[i - 1].Texto = texto;
    return true;
}

// Takes the first map line of the box and places it with the current n and m. With a changed block
// size the same box has another index, so do not keep the result across a rebuild.
int LineasDiseno::indiceDe(const QString& caja) const {
    const QList<const DefLinea*> lineas = lineasDeCaja(caja);
    return lineas.isEmpty() ? 0 : indice(*lineas.front(), n(), m());
}

QString LineasDiseno::empresa() const {
    QStringList lineas;
    // With n = 3 this takes records 8, 9 and 10. The existence test ends the loop early when the
    // table is shorter than its count claims.
    for (int i = 8; i < 8 + n() && existe(i); ++i)
        lineas.append(texto(i));
    return lineas.join(QStringLiteral("\r\n"));
}

int LineasDiseno::n() const {
    return cuenta(texto(7));
}

// The position of m depends on n: with n = 3 it is record 55. A wrong n therefore makes m be read
// from an unrelated line.
int LineasDiseno::m() const {
    return cuenta(texto(n() + 52));
}

void LineasDiseno::anade(const QString& texto, int seccion) {
    m_lineas.append({texto, seccion});
}

void LineasDiseno::vacia() {
    m_lineas.clear();
    m_ultimaSeccion = 0;
}

LineasDiseno LineasDiseno::deTexto(const QString& texto) {
    return tablaDe(ficheros::leeSeccionesDeTexto(declaracion(QString()), texto));
}

// The table's own section 8 record is not used: `vertical` takes its place. Records with section
// 0, or with a section past the last one, are left out.
QList<ficheros::LineaSeccion> LineasDiseno::lineasEscritas(const QString& vertical) const {
    QList<ficheros::LineaSeccion> r;
    for (const Linea& l : m_lineas)
        if (l.Seccion >= 1 && l.Seccion < 8 && l.Seccion <= m_ultimaSeccion)
            r.append({Normaliza_Numeros(l.Texto), l.Seccion});
    if (m_ultimaSeccion >= 8)
        r.append({vertical, 8});
    return r;
}

QString LineasDiseno::aTexto(const QString& vertical) const {
    return QString::fromUtf8(ficheros::textoSecciones(declaracion(QString()), lineasEscritas(vertical), m_ultimaSeccion));
}

// Walks the old table by its old indices while filling a new one, so both block positions must
// come from the old counts. The new table is not checked here; graba calls completa on it before
// writing.
LineasDiseno LineasDiseno::reconstruida(const QString& empresa, const QString& conformidad) const {
    LineasDiseno r;
    r.m_ultimaSeccion = m_ultimaSeccion;
    const int nViejo = n();
    const int posConformidad = nViejo + 52;
    // Writes the count from the lines really cut, followed by those lines, so count and block
    // cannot disagree.
    auto bloque = [&r](const QString& texto, int seccion) {
        const QStringList lineas = cortaLineas(texto);
        r.anade(QString::number(lineas.size()), seccion);
        for (const QString& l : lineas)
            r.anade(l, seccion);
    };
    for (int i = 1; i <= Num_Lineas_Configuracion(); ++i) {
        if (i == 7) {
            bloque(empresa, 1);
            // Skips the old block. With an old n of 2, i goes from 7 to 9 and the loop moves it to
            // 10, the first record after the company lines, however many lines the new text has.
            i += nViejo;
        } else if (i == posConformidad) {
            // The old count is read from the old table, because the new block may have another
            // length.
            const int mViejo = cuenta(texto(i));
            bloque(conformidad, 3);
            i += mViejo;
        } else {
            r.m_lineas.append(m_lineas[i - 1]);
        }
    }
    return r;
}

// Steps through the records once, section by section, comparing each record's section with the
// number of lines the map gives for these counts.
bool LineasDiseno::completa() const {
    if (m_ultimaSeccion < 1 || m_ultimaSeccion > 8)
        return false;
    const int nn = n();
    const int mm = m();
    // Each count alone may reach 255, so their sum needs its own test: 200 and 100 are both valid
    // counts but are refused together.
    if (nn + mm > 255)
        return false;
    int i = 0;
    for (int s = 1; s <= m_ultimaSeccion; ++s) {
        const int cuantas = lineasSeccion(s, nn, mm);
        for (int k = 0; k < cuantas; ++k, ++i)
            if (i >= m_lineas.size() || m_lineas[i].Seccion != s)
                return false;
    }
    // Records left over after the last section also make the table incomplete.
    return i == m_lineas.size();
}

QString avisoDanado(const QString& fichero) {
    return QStringLiteral("El diseño de impresión ") + fichero +
           QStringLiteral(" está dañado o incompleto, así que el documento no se imprime. Ábralo en la configuración "
                          "de impresión y pulse \"Restaurar configuración de impresión inicial\".");
}

QString nombreCompanero(const QString& fichero) {
    // The clamp matters for names under three characters: QString::left returns the whole string
    // for a negative length, whereas "ab" must give just "pre".
    return fichero.left(std::max<qsizetype>(0, fichero.size() - 3)) + QStringLiteral("pre");
}

bool nombreValido(const QString& fichero) {
    return ficheros::nombreSeguro(fichero);
}

QString rutaModelo(const QString& nombre) {
    if (Basico::existeEnDatos(nombre))
        return Basico::rutaExistente(nombre);
    const QString programa = ficheros::buscaNombre(ficheros::une(confGralEstado().carpetaPrograma(), nombre));
    return ficheros::existe(programa) ? programa : QString();
}

QString tituloImpreso(const QString& fichero) {
    // The document kinds' codes: none is the start of another, so the
    // series that follows the code cannot be mistaken for part of it.
    static const struct {
        const char* codigo;
        const char* titulo;
    } kTitulos[] = {
        {"Pres", "PRESUPUESTO"},         {"Reps", "ORDEN DE REPARACIÓN"},
        {"Alb", "ALBARÁN"},              {"Ticket", "TICKET"},
        {"Fact", "FACTURA"},             {"Ped", "PEDIDO"},
        {"ACompra", "ALBARÁN DE COMPRA"}, {"Compras", "FACTURA DE COMPRA"},
    };
    const QString prefijo = QStringLiteral("ConfImp");
    if (!fichero.startsWith(prefijo, Qt::CaseInsensitive) || !fichero.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return QString();
    // For "ConfImpFactA.ini" the rest is "FactA.ini", which starts with "Fact" and gives
    // "FACTURA". For "ConfImp.ini" it is ".ini", which matches no code, so the title is empty.
    const QString resto = fichero.mid(prefijo.size());
    for (const auto& t : kTitulos)
        if (resto.startsWith(QLatin1String(t.codigo), Qt::CaseInsensitive))
            return QString::fromUtf8(t.titulo);
    return QString();
}

namespace {

// A missing layout file made from the model, with its kind's printed name
// in place of the model's.
bool creaDesdeModelo(const QString& fichero) {
    const QString modelo = rutaModelo(kModelo);
    if (modelo.isEmpty())
        return false;
    const QString destino = Basico::Ruta_Fichero(fichero);
    const QString titulo = tituloImpreso(fichero);
    bool ok = false;
    LineasDiseno t = tablaLeida(modelo, &ok);
    // The order matters: the title is set last, only in a table that was read and is complete. If
    // any step fails, including a title box missing from the map, the model is copied unchanged.
    if (!ok || titulo.isEmpty() || !t.completa() || !t.fija(t.indiceDe(QStringLiteral("txtTitulo")), titulo))
        return ficheros::copia(modelo, destino, false);
    // The writer returns a reason on failure and nothing on success, hence the negation. The last
    // record is handed back as the section 8 value because lineasEscritas replaces that section's
    // line with its argument.
    return !ficheros::grabaSecciones(declaracion(fichero), t.lineasEscritas(t.texto(t.Num_Lineas_Configuracion())),
                                     t.Ultima_Seccion_Configuracion(), destino);
}

}  // namespace

bool lee(const QString& fichero, LineasDiseno& tabla, QString* error, QStringList* avisos) {
    // Emptied before any check, so every failure below leaves the caller with an empty table and
    // no old warnings.
    tabla.vacia();
    if (avisos)
        avisos->clear();
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!nombreValido(fichero))
        return falla(QStringLiteral("El nombre del fichero de configuración de impresión no es válido: ") + fichero);
    // Nothing that is not a plain file is read, nor made from the model.
    if (const std::optional<QString> raro = ficheros::noEsFicheroNormal(Basico::rutaExistente(fichero)))
        return falla(QStringLiteral("No se puede leer %1: %2.").arg(fichero, *raro));
    if (!Basico::existeEnDatos(fichero)) {
        // The second existence test accepts a file that is present although making it failed, for
        // instance because it appeared in the meantime.
        if (!creaDesdeModelo(fichero) && !Basico::existeEnDatos(fichero))
            return falla(QStringLiteral("No existe ") + fichero +
                         QStringLiteral(" y no se pudo crear a partir del modelo ") + kModelo + u'.');
    }
    const ficheros::LecturaSecciones r = ficheros::leeSecciones(declaracion(fichero), Basico::rutaExistente(fichero));
    // Tested before the general error, so a file over the limits gets the message that points to
    // the restore.
    if (r.excede)
        return falla(avisoDanado(fichero));
    if (r.error || !r.existe)
        return falla(r.error.value_or(QStringLiteral("No se pudo leer el fichero ") + fichero + u'.'));
    // Warnings do not make the read fail, so the table may be incomplete after a true result;
    // callers that rely on record positions must ask completa or entera.
    tabla = tablaDe(r);
    if (avisos)
        *avisos = r.avisos;
    return true;
}

bool graba(const QString& fichero, LineasDiseno& tabla, const Grabacion& g, QString* error) {
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!nombreValido(fichero))
        return falla(QStringLiteral("El nombre del fichero de configuración de impresión no es válido: ") + fichero);
    // Built apart from `tabla`, so a refusal or a failed layout write leaves the caller's table as
    // it was.
    const LineasDiseno nueva = tabla.reconstruida(g.empresa, g.conformidad);
    if (!nueva.completa())
        return falla(QStringLiteral("La configuración de ") + fichero +
                     QStringLiteral(" no está completa (o sus textos pasan de 255 líneas), así que no se graba "
                                    "para no desplazar sus líneas."));
    if (const std::optional<QString> no = ficheros::grabaSecciones(
            declaracion(fichero), nueva.lineasEscritas(g.vertical ? QStringLiteral("1") : QStringLiteral("0")),
            nueva.Ultima_Seccion_Configuracion(), Basico::rutaExistente(fichero)))
        return falla(*no);
    const QString companero = nombreCompanero(fichero);
    // With prices hidden and no reference the lines are " 1 " and " 0 ". The first flag is a
    // negative, 1 meaning no prices; Muestra_Precios and Muestra_Referencia read them in this
    // order.
    const QString pre = QStringLiteral(" %1 \r\n %2 \r\n").arg(g.sinPrecios ? 1 : 0).arg(g.referencia ? 1 : 0);
    // The layout file already holds the new lines at this point, so the table follows it even if
    // the companion then fails and the result is false.
    tabla = nueva;
    if (const std::optional<QString> no = ficheros::grabaBytesAjustes(pre.toUtf8(), Basico::rutaExistente(companero), false))
        return falla(QStringLiteral("Se grabó ") + fichero + QStringLiteral(", pero no ") + companero +
                     QStringLiteral(": ") + *no);
    return true;
}

QString Fichero_Serie(const QString& base, const QString& serie, QString* error) {
    const qsizetype punto = base.indexOf(u'.');
    if (punto < 0)
        return QString("");
    if (!series::nombreSeguro(serie)) {
        if (error)
            *error = series::avisoNombreNoSeguro();
        return QString("");
    }
    // "ConfImpFact.ini" with series "A" gives "ConfImpFactA.ini". The name is returned even when
    // there is no base file to copy; lee can then make the file from the model.
    const QString nombre = base.left(punto) + serie + QStringLiteral(".ini");
    if (!Basico::existeEnDatos(nombre) && Basico::existeEnDatos(base))
        ficheros::copia(Basico::rutaExistente(base), Basico::Ruta_Fichero(nombre), false);
    return nombre;
}

bool Restaura_Configuracion_Inicial(const QString& fichero, QString* error) {
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!nombreValido(fichero))
        return falla(QStringLiteral("El nombre del fichero de configuración de impresión no es válido: ") + fichero);
    const QString inicial = rutaModelo(kInicial);
    if (inicial.isEmpty())
        return falla(QStringLiteral("No se encuentra ") + kInicial +
                     QStringLiteral(", la configuración inicial; el documento conserva la actual."));
    // Asked before the copy, so that a refusal reaches the caller with its own reason and the
    // current layout is untouched.
    if (const std::optional<QString> no = ficheros::noSeGraba(Basico::rutaExistente(fichero), false))
        return falla(*no);
    if (!ficheros::copia(inicial, Basico::rutaExistente(fichero), true))
        return falla(QStringLiteral("No se pudo copiar ") + kInicial + QStringLiteral(" sobre ") + fichero +
                     QStringLiteral("; el documento conserva la configuración actual."));
    return true;
}

QString Texto_Empresa(const QString& fichero) {
    // An invalid name also falls back to the model, just like a file that does not exist yet.
    const QString ruta = nombreValido(fichero) && Basico::existeEnDatos(fichero) ? Basico::rutaExistente(fichero)
                                                                                : rutaModelo(kModelo);
    bool ok = false;
    const LineasDiseno t = ruta.isEmpty() ? LineasDiseno() : tablaLeida(ruta, &ok);
    return ok ? t.empresa() : QString();
}

QStringList rotulosAparato(const QString& fichero, QString* aviso) {
    if (aviso)
        aviso->clear();
    if (!nombreValido(fichero))
        return {};
    // Uses the lines as read, without building or checking a table, so a layout with faults
    // elsewhere can still supply its captions.
    const ficheros::LecturaSecciones r = ficheros::leeSecciones(declaracion(fichero), Basico::rutaExistente(fichero));
    if (aviso)
        *aviso = r.excede ? avisoDanado(fichero) : r.error.value_or(QString());
    QStringList rotulos;
    for (const ficheros::LineaSeccion& l : r.lineas)
        if (l.seccion == 3 && rotulos.size() < 4)
            rotulos.append(l.texto);
    return rotulos;
}

// No completion happens here: a file without section 8 answers false, in agreement with the "0"
// tablaDe adds. A marker with no line after it also gives false.
bool Imprime_Totales_En_Vertical(const QString& fichero) {
    if (!nombreValido(fichero) || !Basico::existeEnDatos(fichero))
        return false;
    bool ok = false;
    const QStringList lineas = lineasLeidas(Basico::rutaExistente(fichero), &ok);
    if (!ok)
        return false;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].trimmed() == QStringLiteral("[*8*]"))
            return i + 1 < lineas.size() && vb::Val(lineas[i + 1].trimmed()) == 1.0;
    return false;
}

Companero leeCompanero(const QString& fichero) {
    Companero c;
    const QString nombre = nombreCompanero(fichero);
    if (!nombreValido(fichero) || !Basico::existeEnDatos(nombre))
        return c;
    bool ok = false;
    const QStringList lineas = lineasLeidas(Basico::rutaExistente(nombre), &ok);
    // Set even when the read failed: the companion is there but its lines stay empty, which counts
    // as 0 in both questions below.
    c.existe = true;
    if (!lineas.isEmpty())
        c.linea1 = lineas[0];
    if (lineas.size() > 1) {
        c.linea2 = lineas[1];
        c.tieneLinea2 = true;
    }
    return c;
}

bool Muestra_Precios(const QString& fichero) {
    const Companero c = leeCompanero(fichero);
    // Prices are hidden only by exactly 1; a missing companion or another number shows them.
    return !c.existe || vb::Val(c.linea1.trimmed()) != 1.0;
}

bool Muestra_Referencia(const QString& fichero) {
    const Companero c = leeCompanero(fichero);
    // Here a number other than 0 is enough, but the second line must exist.
    return c.existe && c.tieneLinea2 && vb::Val(c.linea2.trimmed()) != 0.0;
}

}  // namespace diseno
