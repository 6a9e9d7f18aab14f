/*
 * Keeps a set of coloured markers, a logo and a table frame in step with a layout's text lines,
 * then paints them on a printer object. The constructor fills the marker list from a fixed table,
 * and later code finds markers by name and changes them in place. actualiza() walks the layout
 * section by section and hands each line, with its position inside the section, to that section's
 * method. The sections run in ascending order because the totals are placed from the table frame
 * that section 4 sets. dibuja() only reads the result, so it shows whatever the last actualiza()
 * left.
 */
#include "documents/diseno/vista_diseno.h"

#include "core/datos/rutas.h"
#include "documents/diseno/formas_diseno.h"
#include "platform/files/imagenes.h"
#include "platform/printer/impresora.h"

namespace diseno {

namespace {

// Packs red into the low byte, then green, then blue, so rgb(255, 128, 0) gives 255 + 256 * 128 =
// 33023. Each part must be 0 to 255, as a larger one would spill into the next colour.
constexpr impresion::Color rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

const impresion::Color kBlanco = rgb(255, 255, 255);
const impresion::Color kNegro = 0;
// The window system's label colours.
const impresion::Color kSistemaFondo = rgb(240, 240, 240);
const impresion::Color kSistemaTexto = kNegro;

struct DefMarcador {
    const char* nombre;
    const char* titulo;
    impresion::Color fondo, texto;
    bool negrita;
};

// The order here is the painting order: dibuja() walks the list from first to last, so where two
// markers overlap the later entry covers the earlier one. An empty caption is one that the layout
// lines may fill in.
const DefMarcador kMarcadores[] = {
    {"Label12", "Datos Empresa", rgb(255, 128, 0), kBlanco, false},
    {"lblPie", "", kSistemaFondo, kSistemaTexto, false},
    {"lblTitulo", "", kBlanco, rgb(128, 128, 128), true},
    {"lblTelefono", "Teléfono:", rgb(255, 255, 128), kNegro, false},
    {"lblNumero", "", rgb(255, 192, 128), kSistemaTexto, false},
    {"lblFecha", "", rgb(255, 255, 128), kSistemaTexto, false},
    {"lblNombre", "Nombre", rgb(192, 255, 255), kSistemaTexto, false},
    {"lblDireccion", "Dirección", rgb(0, 255, 255), kSistemaTexto, false},
    {"lblPoblacion", "Población", rgb(192, 192, 255), kSistemaTexto, false},
    {"lblProvincia", "Provincia", rgb(128, 128, 255), kBlanco, false},
    {"lblCif", "N.I.F./C.I.F.", rgb(0, 192, 0), kSistemaTexto, false},
    {"lblTipo", "", rgb(128, 64, 64), kBlanco, false},
    {"lblMarca", "", rgb(192, 192, 0), kBlanco, false},
    {"lblModelo", "", rgb(0, 192, 0), kBlanco, false},
    {"lblSerie", "", rgb(0, 128, 0), kBlanco, false},
    {"lblAveria", "", rgb(128, 128, 0), kBlanco, false},
    {"lblReparacion", "", rgb(0, 0, 128), kBlanco, false},
    {"lblConformidades", "Conformidades:", rgb(128, 0, 128), kBlanco, false},
    {"lblFinal(1)", "", rgb(192, 0, 0), kBlanco, false},
    {"lblFinal(2)", "", rgb(255, 0, 0), kSistemaTexto, false},
    {"lblFinal(3)", "", rgb(255, 128, 128), kSistemaTexto, false},
    {"lblFinal(4)", "", rgb(255, 192, 192), kSistemaTexto, false},
    {"lblFinal(5)", "", kSistemaFondo, kSistemaTexto, false},
    {"lblFinal(6)", "Moneda2", rgb(255, 0, 0), kSistemaTexto, false},
    {"lblPago", "", kNegro, kBlanco, false},
    {"lblObservaciones", "", rgb(128, 128, 128), kBlanco, false},
};

// Indexed from 0 by the group number in finales(), so group 0 is "lblFinal(1)". "lblFinal(6)"
// stays out because it has its own position lines and takes no part in the totals row.
const char* const kFinales[] = {"lblFinal(1)", "lblFinal(2)", "lblFinal(3)", "lblFinal(4)", "lblFinal(5)"};

double v(const QString& linea) {
    return valor(linea);
}

// The number part's value (positions written with a caption or marker after them).
double parte(const QString& linea) {
    return valor(Devuelve_Parte_Numerica(linea));
}

}  // namespace

VistaDiseno::VistaDiseno() {
    for (const DefMarcador& d : kMarcadores) {
        Marcador mk;
        mk.nombre = QLatin1String(d.nombre);
        // The captions hold accented letters and need the UTF-8 conversion, while the names are
        // plain ASCII.
        mk.titulo = QString::fromUtf8(d.titulo);
        mk.fondo = d.fondo;
        mk.texto = d.texto;
        mk.negrita = d.negrita;
        m_marcadores.append(mk);
    }
}

// Linear search by exact name. The reference points into m_marcadores, so writing through it
// changes the marker that dibuja() paints.
Marcador& VistaDiseno::m(const QString& nombre) {
    for (Marcador& mk : m_marcadores)
        if (mk.nombre == nombre)
            return mk;
    // An unknown name gets this one static marker, shared by every such call. It is outside
    // m_marcadores, so values written to it are never painted.
    static Marcador nadie;
    return nadie;
}

// The cast only lets this method reuse the search in m(); callers still get a const reference.
const Marcador& VistaDiseno::marcador(const QString& nombre) const {
    return const_cast<VistaDiseno*>(this)->m(nombre);
}

void VistaDiseno::empresa(int k, const QString& linea, int n) {
    switch (k) {
    case 1: {
        // The same path with a picture already in memory is not read from disk again, which keeps
        // redraws cheap. A picture file replaced under the same path is therefore not picked up by
        // this object.
        if (linea == m_logo.ruta && !m_logo.imagen.isNull())
            break;
        const QImage imagen = linea.isEmpty() ? QImage() : ficheros::leeImagen(Basico::rutaExistente(linea));
        // Path and picture change together and only after a successful load. A failed path is
        // never stored, so the next actualiza() tries it again while the old picture stays.
        if (!imagen.isNull()) {
            m_logo.imagen = imagen;
            m_logo.ruta = linea;
        }
        break;
    }
    // Only the first character counts as the flag, and 0 means shown.
    case 2: m_logo.visible = v(linea.left(1)) == 0; break;
    case 3: m_logo.x = v(linea); break;
    case 4: m_logo.ancho = v(linea); break;
    case 5: m_logo.y = v(linea); break;
    case 6: m_logo.alto = v(linea); break;
    default:
        if (k == n + 8)
            m(QStringLiteral("Label12")).x = v(linea);
        else if (k == n + 9)
            m(QStringLiteral("Label12")).y = v(linea);
        else if (k == n + 10)
            m(QStringLiteral("lblPie")).titulo = linea;
    }
}

void VistaDiseno::cabecera(int k, const QString& linea) {
    const QString resto = Devuelve_Resto_Texto(linea);
    static const char* const kCliente[] = {"lblNombre", "lblDireccion", "lblPoblacion", "lblProvincia"};
    switch (k) {
    case 1: m(QStringLiteral("lblTitulo")).titulo = linea; break;
    case 2:
        m(QStringLiteral("lblTitulo")).x = parte(linea);
        m(QStringLiteral("lblTelefono")).x = v(resto.mid(1));
        break;
    case 3:
        m(QStringLiteral("lblTitulo")).y = parte(linea);
        m(QStringLiteral("lblTelefono")).y = v(resto.mid(1));
        break;
    case 4: m(QStringLiteral("lblNumero")).titulo = linea; break;
    case 5: m(QStringLiteral("lblFecha")).titulo = linea; break;
    case 6: m(QStringLiteral("lblNumero")).x = parte(linea); break;
    case 7:
        m(QStringLiteral("lblFecha")).x = parte(linea);
        // The telephone has no flag line of its own: any text after the date's x makes it visible.
        m(QStringLiteral("lblTelefono")).visible = !resto.isEmpty();
        break;
    case 8: m(QStringLiteral("lblNumero")).y = v(linea); break;
    case 9: m(QStringLiteral("lblFecha")).y = v(linea); break;
    case 10: case 11: case 12: case 13:
        m(QLatin1String(kCliente[k - 10])).x = parte(linea);
        break;
    case 14: case 15: case 16: case 17: {
        Marcador& mk = m(QLatin1String(kCliente[k - 14]));
        mk.y = parte(linea);
        // The marker is hidden only when the rest is exactly "@"; with any other rest, or none, it
        // shows.
        mk.visible = resto != QStringLiteral("@");
        break;
    }
    case 18: m(QStringLiteral("lblCif")).titulo = QStringLiteral("N.I.F./C.I.F."); break;
    case 19: m(QStringLiteral("lblCif")).x = v(linea); break;
    case 20:
        m(QStringLiteral("lblCif")).y = parte(linea);
        m(QStringLiteral("lblCif")).visible = resto != QStringLiteral("@");
        break;
    default: break;
    }
}

void VistaDiseno::tecnicos(int k, const QString& linea, int mm) {
    static const char* const kAparato[] = {"lblTipo", "lblMarca", "lblModelo", "lblSerie"};
    if (k >= 1 && k <= 4) {
        m(QLatin1String(kAparato[k - 1])).titulo = linea;
    } else if (k >= 5 && k <= 8) {
        m(QLatin1String(kAparato[k - 5])).x = v(linea);
    } else if (k >= 9 && k <= 12) {
        m(QLatin1String(kAparato[k - 9])).y = v(linea);
    } else if (k == 13) {
        // One flag line shows or hides all four markers together.
        for (const char* c : kAparato)
            m(QLatin1String(c)).visible = v(linea) == 0;
    } else if (k == 14) {
        // Only the text before the first '^' is the caption; without that mark the whole line is.
        const qsizetype p = linea.indexOf(u'^');
        m(QStringLiteral("lblAveria")).titulo = p >= 0 ? linea.left(p) : linea;
    } else if (k == 15) {
        m(QStringLiteral("lblReparacion")).titulo = linea;
    } else if (k == 16) {
        m(QStringLiteral("lblAveria")).x = v(linea);
    } else if (k == 17) {
        m(QStringLiteral("lblReparacion")).x = v(linea);
    } else if (k == 18) {
        m(QStringLiteral("lblAveria")).y = v(linea);
    } else if (k == 19) {
        m(QStringLiteral("lblReparacion")).y = v(linea);
    } else if (k == 20) {
        m(QStringLiteral("lblAveria")).visible = v(linea) == 0;
        m(QStringLiteral("lblReparacion")).visible = v(linea) == 0;
    } else if (k == mm + 22) {
        m(QStringLiteral("lblConformidades")).x = v(linea);
    } else if (k == mm + 23) {
        m(QStringLiteral("lblConformidades")).y = v(linea);
    }
}

// Turns column widths into rule positions by keeping a running edge in m_bordeColumna, measured
// from the table's left side. The lines must arrive in order, since each width adds to the edge
// left by the one before.
void VistaDiseno::lineas(int k, const QString& linea, const QString& anterior) {
    switch (k) {
    case 1: m_tabla.x = v(linea); break;
    case 2: m_tabla.ancho = v(linea); break;
    case 3: m_tabla.y = v(linea); break;
    case 4: m_tabla.alto = v(linea); break;
    case 5:
        // Assigned, not added, which restarts the running edge for each new pass over the layout.
        m_bordeColumna = v(linea);
        m_tabla.reglas.append(m_bordeColumna);
        break;
    case 6: m_tabla.titulos.append({0.0, linea}); break;
    case 7: case 9: case 11: case 13:
        m_bordeColumna += v(linea);
        m_tabla.reglas.append(m_bordeColumna);
        break;
    // The edge already includes this column's width, held in the preceding line, so subtracting it
    // gives the column's left side. With a first edge of 2 and a width of 8, the rule goes to 10
    // and the caption to 10 - 8 = 2.
    case 8: case 10: case 12: case 14: m_tabla.titulos.append({m_bordeColumna - v(anterior), linea}); break;
    case 15: m_tabla.titulos.append({m_bordeColumna, linea}); break;
    default: break;
    }
}

void VistaDiseno::finales(int k, const LineasDiseno& t, int i, bool vertical, double anchoMaximo) {
    const QString linea = t.texto(i);
    if (k <= 15 && (k - 1) % 3 == 0) {
        const int grupo = (k - 1) / 3;
        Marcador& mk = m(QLatin1String(kFinales[grupo]));
        const bool oculto = v(t.texto(i + 2)) == 1;
        const double abajoTabla = m_tabla.y + m_tabla.alto;
        if (!vertical) {
            if (oculto) {
                mk.visible = false;
                if (grupo == 0)
                    m_anchoFila = 0;
            } else {
                mk.titulo = t.texto(i + 1);
                mk.y = abajoTabla;
                mk.x = m_tabla.x + (grupo == 0 ? 0 : m_anchoFila);
                mk.ancho = v(linea);
                mk.visible = true;
                m_anchoFila = grupo == 0 ? mk.ancho : m_anchoFila + mk.ancho;
            }
            // The row was built from the table's left side, and its full width is known only after
            // the last group. Shifting by the space left over aligns it right: for a table at 1
            // and 18 wide with visible widths 3 and 4, the markers move by 11, from 1 and 4 to 12
            // and 15, and end at 19.
            if (grupo == 4)
                for (const char* c : kFinales)
                    m(QLatin1String(c)).x += m_tabla.ancho - m_anchoFila;
        } else if (oculto) {
            mk.visible = false;
        } else {
            mk.titulo = t.texto(i + 1);
            mk.y = m_siguienteArriba;
            mk.x = m_tabla.x + m_tabla.ancho - anchoMaximo;
            mk.ancho = anchoMaximo;
            mk.visible = true;
            // Only a visible marker uses up a slot, so hidden totals leave no gap. From a table
            // bottom of 20 the markers fall at 20, 20.55 and 21.1.
            m_siguienteArriba += kAltoMarcador;
        }
        return;
    }
    // Splits a line at the first '*': "5*Notas  " gives width 5 and caption "Notas", with trailing
    // spaces cut. Without '*' the whole line is the width and the caption is emptied.
    auto anchoYTitulo = [&linea](Marcador& mk) {
        const qsizetype p = linea.indexOf(u'*');
        if (p >= 0) {
            mk.ancho = v(linea.left(p));
            QString titulo = linea.mid(p + 1);
            while (!titulo.isEmpty() && titulo.back() == u' ')
                titulo.chop(1);
            mk.titulo = titulo;
        } else {
            mk.ancho = v(linea);
            mk.titulo.clear();
        }
    };
    switch (k) {
    case 16: m(QStringLiteral("lblFinal(6)")).x = v(linea); break;
    case 17: m(QStringLiteral("lblFinal(6)")).y = v(linea); break;
    // Hidden only by 1, like the totals above, whereas the flags in tecnicos() show their markers
    // only for 0.
    case 18: m(QStringLiteral("lblFinal(6)")).visible = v(linea) != 1; break;
    case 19: m(QStringLiteral("lblPago")).x = v(linea); break;
    case 20: m(QStringLiteral("lblPago")).y = v(linea); break;
    case 21: anchoYTitulo(m(QStringLiteral("lblPago"))); break;
    case 22: m(QStringLiteral("lblObservaciones")).x = v(linea); break;
    case 23: m(QStringLiteral("lblObservaciones")).y = v(linea); break;
    case 24: anchoYTitulo(m(QStringLiteral("lblObservaciones"))); break;
    default: break;
    }
}

void VistaDiseno::actualiza(const LineasDiseno& t, bool vertical, double anchoMaximo, double anchoPagina,
                           double altoPagina) {
    m_anchoPagina = anchoPagina;
    m_altoPagina = altoPagina;
    // lineas() appends to both lists, so without clearing them each redraw would add the rules and
    // captions again.
    m_tabla.reglas.clear();
    m_tabla.titulos.clear();
    const int n = t.n();
    const int mm = t.m();
    for (int s = 1; s <= t.Ultima_Seccion_Configuracion() && s <= 5; ++s) {
        int k = 0;
        for (int i = 1; i <= t.Num_Lineas_Configuracion(); ++i) {
            if (t.seccion(i) != s)
                continue;
            // k counts only the lines of section s, while i remains the index in the whole table,
            // which finales() needs to read ahead.
            ++k;
            switch (s) {
            case 1: empresa(k, t.texto(i), n); break;
            case 2: cabecera(k, t.texto(i)); break;
            case 3: tecnicos(k, t.texto(i), mm); break;
            case 4:
                lineas(k, t.texto(i), t.texto(i - 1));
                // Set again after each line of section 4, so it ends at the final table bottom,
                // where the vertical totals start.
                m_siguienteArriba = m_tabla.y + m_tabla.alto;
                break;
            case 5: finales(k, t, i, vertical, anchoMaximo); break;
            }
        }
    }
    // The foot's place comes from the page, not the layout: full width and one marker line above
    // the bottom edge, so y is 29.15 on a 29.7 page.
    Marcador& pie = m(QStringLiteral("lblPie"));
    pie.x = 0;
    pie.ancho = m_anchoPagina;
    pie.y = m_altoPagina - kAltoMarcador;
}

void VistaDiseno::dibuja(impresion::Impresora& p) const {
    p.setScaleMode(impresion::Escala::Centimetros);
    p.setSaltoAutomatico(false);
    p.setFontTransparent(true);
    p.setFillStyle(impresion::Relleno::Transparente);

    // The article table: frame, column rules, captions.
    const Tabla& t = m_tabla;
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(kLetraTabla);
    p.setFontBold(false);
    p.Line(t.x, t.y, t.x + t.ancho, t.y + t.alto, kNegro, impresion::Trazo::Caja);
    for (double r : t.reglas)
        p.Line(t.x + r, t.y, t.x + r, t.y + t.alto, kNegro);
    // Measured after the table font is set, as the height depends on it. The captions start one
    // text line below the frame's top.
    const double altoA = p.TextHeight(QStringLiteral("A"));
    for (const auto& [x, titulo] : t.titulos) {
        p.setForeColor(kNegro);
        p.setCurrentX(t.x + x);
        p.setCurrentY(t.y + altoA);
        p.PrintSeguido(titulo);
    }

    if (m_logo.visible) {
        if (!m_logo.imagen.isNull())
            p.PaintPicture(m_logo.imagen, m_logo.x, m_logo.y, m_logo.ancho, m_logo.alto);
        else
            p.Line(m_logo.x, m_logo.y, m_logo.x + m_logo.ancho, m_logo.y + m_logo.alto, rgb(160, 160, 160),
                   impresion::Trazo::Caja);
    }

    p.setFontSize(kLetraMarcador);
    for (const Marcador& mk : m_marcadores) {
        if (!mk.visible)
            continue;
        // Set before TextWidth, since bold text is wider and the box is sized from the measured
        // caption.
        p.setFontBold(mk.negrita);
        // The extra 0.3 leaves 0.1 before the text, where it starts below, and 0.2 after it. A
        // caption 2 wide gets a box of 2.3.
        const double ancho = mk.ancho > 0 ? mk.ancho : p.TextWidth(mk.titulo) + 0.3;
        const double alto = mk.alto > 0 ? mk.alto : kAltoMarcador;
        p.Line(mk.x, mk.y, mk.x + ancho, mk.y + alto, mk.fondo, impresion::Trazo::CajaLlena);
        p.setForeColor(mk.texto);
        p.setCurrentX(mk.x + 0.1);
        // Centres the text vertically: in a 0.55 box, text 0.45 high starts 0.05 below the top.
        p.setCurrentY(mk.y + (alto - p.TextHeight(QStringLiteral("A"))) / 2);
        p.PrintSeguido(mk.titulo);
    }
    p.setFontBold(false);
    p.setForeColor(kNegro);
}

}  // namespace diseno
