#pragma once
// Typed views of the main window. A subsystem that needs some controls of the
// window declares a small interface for just those in its own folder, every
// member answering null or doing nothing; it reaches them as View<DescriptionView>().
// The main window installs its own at start-up (InstallView); until then, and
// in tests that run without a window, the interface's quiet answers stand.
namespace pf {

template <class V>
V*& InstalledView() {
    static V* view = nullptr;
    return view;
}

template <class V>
V& View() {
    static V quiet;
    V* installed = InstalledView<V>();
    return installed ? *installed : quiet;
}

// Installs the window's view; null puts the quiet one back.
template <class V>
void InstallView(V* view) {
    InstalledView<V>() = view;
}

}  // namespace pf
