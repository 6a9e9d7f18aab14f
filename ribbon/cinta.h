#pragma once
// The ribbon in the main window's contMenus: nine tab labels over one page
// band per tab, each permitted group's caption strip, background and picture
// buttons where cinta_tabla.h computes them (twips / 15, no Qt layouts), the
// printer label at the right end and the exit picture at the top right.
// Built once, at the main window's first activation, for the user who
// logged in; what the profile denies is never shown. Where a tab's groups
// reach past the band (a narrow screen), they scroll across it by two
// arrows at its right end.
//
// A button shows its pressed picture while held and runs its code through
// mdDiseno::Ejecuta_Accion when released over it; a code that cannot run now
// leaves its button greyed, checked again whenever openers are registered.
// Keyboard: tab labels and buttons take the focus (Tab, arrows), Space or
// Enter presses them.

#include "ribbon/cinta_tabla.h"

#include <QWidget>
#include <vector>

class MDIPrinc;
class QLabel;
class QAbstractButton;
class QScrollArea;

namespace cinta {

class Cinta : public QObject {
    Q_OBJECT
public:
    // Builds the ribbon inside `principal`'s contMenus.
    explicit Cinta(MDIPrinc& principal);

    void Selecciona_Pestana(int n);
    const Construccion& construccion() const { return m_c; }

    QLabel* lblMenu(int k) const { return m_pestanas.at(size_t(k) - 1); }
    QLabel* pctMenu(int k) const { return m_bandas.at(size_t(k) - 1); }
    QLabel* lblFrame(int g) const { return m_tiras.at(size_t(g) - 1); }
    QLabel* lblFondo(int g) const { return m_fondos.at(size_t(g) - 1); }
    QAbstractButton* pctBoton(int b) const { return m_botones.at(size_t(b) - 1); }
    QLabel* lblImprimirPor() const { return m_imprimirPor; }
    QLabel* lblImpresora() const { return m_impresora; }
    QAbstractButton* pctSalir() const { return m_salir; }

    // Greys the buttons whose code cannot run now.
    void actualiza();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void colocaImpresora();
    void colocaGruposEnZona();
    void colocaFlechas();

    // The main window's bar the ribbon fills: its events are watched, also
    // while the main window is being destroyed and no longer is one.
    QWidget* m_barra = nullptr;
    Construccion m_c;
    std::vector<QLabel*> m_pestanas, m_bandas, m_tiras, m_fondos;
    std::vector<QAbstractButton*> m_botones;
    QLabel* m_imprimirPor = nullptr;
    QLabel* m_impresora = nullptr;
    QAbstractButton* m_salir = nullptr;
    // The groups' scrolling strip, where they reach past the band.
    QScrollArea* m_zona = nullptr;
    QAbstractButton* m_flechaIzquierda = nullptr;
    QAbstractButton* m_flechaDerecha = nullptr;
};

// Builds the ribbon once in the main window and selects tab 1.
void Crea_Menu_Moderno(MDIPrinc& principal);
// The ribbon built, nullptr before.
Cinta* actual();
// Shows the current output under the printer label.
void fijaImpresora(const QString& nombre);

}  // namespace cinta
